/*
 * Enters the fight flow's components in the global type registry, so that one call makes the HUD
 * parts, the mission start, the result screens and the mode flow known to the engine.
 */
#include "game/flow/MatchTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/flow/CurrentFighterMark.h"
#include "game/flow/GameOverScrn_myown.h"
#include "game/flow/HUDPlayerName.h"
#include "game/flow/HUDPlayerPortrait.h"
#include "game/flow/HealthBar.h"
#include "game/flow/StartMissionGame.h"
#include "game/flow/UiAnimationEvents.h"
#include "game/flow/ModeFlow.h"
#include "game/flow/enemyDisable_EG12.h"

namespace game {

void registerMatchTypes() {
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, HealthBar);
    ENGINE_REGISTER(types, HUDPlayerPortrait);
    ENGINE_REGISTER(types, HUDPlayerName);
    ENGINE_REGISTER(types, StartMissionGame);
    ENGINE_REGISTER(types, enemyDisable_EG12);
    ENGINE_REGISTER(types, GameOverScrn_myown);
    ENGINE_REGISTER(types, UiAnimationEvents);
    // A new component of this flow needs its own line in this list.
    ENGINE_REGISTER(types, ModeFlow);
    ENGINE_REGISTER(types, CurrentFighterMark);
}

}  // namespace game
