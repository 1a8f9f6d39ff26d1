#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/shell/ShellAudioTypes.h"

namespace game {

void registerGameTypes() {
    registerCoreTypes();
    registerShellAudioTypes();
}

}  // namespace game
