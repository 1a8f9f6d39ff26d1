#include "game/core/CoreTypes.h"

#include "game/core/Health_agwrhone.h"
#include "game/core/LevelInit_SH12.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/core/RingBounds.h"
#include "game/core/UnitState.h"

namespace game {

void registerCoreTypes() {
    auto& types = engine::TypeRegistry::global();
    types.add<UnitState>("UnitState");
    types.add<Health_agwrhone>("Health_agwrhone");
    types.add<RingBounds>("RingBounds");
    types.add<LevelInit_SH12>("LevelInit_SH12");
    types.add<PlayerSpawn_sh12>("PlayerSpawn_sh12");
}

}  // namespace game
