#include "engine/audio/AudioTypes.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void registerAudioTypes() { TypeRegistry::global().add<SoundEmitter>("SoundEmitter"); }

}  // namespace engine
