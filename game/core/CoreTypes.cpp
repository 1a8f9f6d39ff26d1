/*
 * Adds the fighter record, level start and ring types to the engine's process-wide type registry,
 * through one call to registerCoreTypes that every lookup of these types depends on.
 */
#include "game/core/CoreTypes.h"

#include "game/core/Health_agwrhone.h"
#include "game/core/LevelInit_SH12.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/core/RingBounds.h"
#include "game/core/UnitState.h"

namespace game {

void registerCoreTypes() {
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, UnitState);
    ENGINE_REGISTER(types, Health_agwrhone);
    ENGINE_REGISTER(types, RingBounds);
    ENGINE_REGISTER(types, LevelInit_SH12);
    ENGINE_REGISTER(types, PlayerSpawn_sh12);
}

}  // namespace game
