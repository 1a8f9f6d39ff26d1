#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"

namespace game {

void registerGameTypes() { registerCoreTypes(); }

}  // namespace game
