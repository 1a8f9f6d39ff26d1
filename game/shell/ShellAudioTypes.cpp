#include "game/shell/ShellAudioTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeInfo.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/AudioScript.h"
#include "game/shell/PlaySFXOnStart.h"

namespace game {

void registerShellAudioTypes() {
    engine::registerAudioTypes();  // the emitters these players put on their objects
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, AudioPlayer);
    ENGINE_REGISTER(types, PlaySFXOnStart);
    ENGINE_REGISTER(types, AudioScript);
}

}  // namespace game
