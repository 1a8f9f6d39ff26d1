#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/core/ItemTypes.h"
#include "game/shell/ShellAudioTypes.h"

namespace game {

void registerGameTypes() {
    registerCoreTypes();
    registerItemTypes();
    registerShellAudioTypes();
}

}  // namespace game
