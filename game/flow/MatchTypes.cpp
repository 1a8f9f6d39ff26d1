#include "game/flow/MatchTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/flow/CurrentFighterMark.h"
#include "game/flow/GameOverScrn_myown.h"
#include "game/flow/HUDPlayerPortrait.h"
#include "game/flow/HealthBar.h"
#include "game/flow/StartMissionGame.h"
#include "game/flow/UiAnimationEvents.h"
#include "game/flow/ModeFlow.h"
#include "game/flow/enemyDisable_EG12.h"

namespace game {

void registerMatchTypes() {
    auto& types = engine::TypeRegistry::global();
    types.add<HealthBar>("HealthBar");
    types.add<HUDPlayerPortrait>("HUDPlayerPortrait");
    types.add<StartMissionGame>("StartMissionGame");
    types.add<enemyDisable_EG12>("enemyDisable_EG12");
    types.add<GameOverScrn_myown>("GameOverScrn_myown");
    types.add<UiAnimationEvents>("UiAnimationEvents");
    types.add<ModeFlow>("ModeFlow");
    types.add<CurrentFighterMark>("CurrentFighterMark");
}

}  // namespace game
