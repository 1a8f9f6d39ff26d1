/*
 * Pairs each successful SDL subsystem start with one stop; a constructor that throws never reaches
 * the destructor, so nothing is stopped twice.
 */
#include "engine/platform/SdlSubsystem.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine {

SdlSubsystem::SdlSubsystem(std::uint32_t flags, std::string_view purpose) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0)
        throw std::runtime_error("cannot start SDL for " + std::string(purpose) + ": " + SDL_GetError());
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

}  // namespace engine
