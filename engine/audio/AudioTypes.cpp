/*
 * Adds the sound component to the type registry when called, not at static initialisation.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void registerAudioTypes() { ENGINE_REGISTER(TypeRegistry::global(), SoundEmitter); }

}  // namespace engine
