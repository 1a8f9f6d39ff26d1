/*
 * Builds the device-facing service and registers it with the services it relies on. Settings pass
 * through setters that clamp or skip unchanged values, and SDL is touched only when its subsystems
 * were started, so a headless run keeps the same state without a window.
 */
#include "engine/platform/Platform.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Services.h"
#include "engine/core/WorldScenes.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/PlatformEvents.h"

namespace engine {

Platform::Platform(World& world, PlatformOptions options)
    : scenes_(scenesOf(world)), options_(std::move(options)), links_(options_.linkOpener) {
    if (!options_.headless) {
        try {
            sdl_.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER, "the window and input");
        } catch (const std::exception& e) {
            // Rethrown with a hint, since a missing display is a likely cause and headless mode
            // avoids SDL entirely.
            throw std::runtime_error(std::string(e.what()) + " (without a display, run with --headless)");
        }
    }
    // Goes through the setter so that an index from the options is clamped as well.
    setQualityLevel(options_.qualityLevel);
}

std::string_view Platform::platformName() {
#if defined(__ANDROID__)
    return "Android";
#else
    return "Linux";
#endif
}

void Platform::setQualityLevel(int index) {
    // With three levels the range is 0 to 2, so 7 becomes 2 and -1 becomes 0.
    const int clamped = std::clamp(index, 0, qualityLevelCount() - 1);
    if (clamped != index)
        Log::warning("quality level " + std::to_string(index) + " does not exist; using " + std::to_string(clamped));
    qualityLevel_ = clamped;
}

void Platform::quit() { scenes_.requestQuit(); }

void Platform::setCursorVisible(bool visible) {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    if (sdl_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Platform::setCursorLocked(bool locked) {
    // Asked every frame by scenes that keep it locked: only a change reaches SDL.
    if (locked == cursorLocked_) return;
    cursorLocked_ = locked;
    if (sdl_) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

Platform& installPlatform(World& world, PlatformOptions options) {
    Services& services = servicesOf(world);
    if (!services.get<PlatformEvents>()) services.emplace<PlatformEvents>();
    if (!services.get<Screen>()) services.emplace<Screen>();
    // Read before options is moved from on the next line.
    const bool headless = options.headless;
    Platform& platform = services.emplace<Platform>(world, std::move(options));
    if (!headless) services.emplace<EventPump>(world);
    return platform;
}

}  // namespace engine
