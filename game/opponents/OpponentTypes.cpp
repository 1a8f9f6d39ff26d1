/*
 * Gives start-up a single call that makes the opponent and fight camera components known to the
 * global type registry, then connects the fighting core to the opponents by installing the shared
 * OpponentRegistry behind its interface.
 */
#include "game/opponents/OpponentTypes.h"

#include "game/opponents/AreaColliderTrigger.h"
#include "game/opponents/BlockCounter.h"
#include "game/opponents/CamShake.h"
#include "game/opponents/CamSlowMotionDelay_agwrhone.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/ChangeCam_EG12.h"
#include "game/opponents/CrowdCircling.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyWaveSystem.h"
#include "game/opponents/EngagementPressure.h"
#include "game/opponents/FightFraming.h"
#include "game/opponents/HandPointer.h"
#include "game/opponents/KillBox.h"
#include "game/opponents/OpponentRegistry.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/opponents/PlayersFight_EG12.h"
#include "game/opponents/StringBreaker.h"

namespace game {

// OpponentReflex is not in the list: its blowReceived is pure virtual, so only concrete classes
// derived from it can be created.
void registerOpponentTypes() {
    auto& types = engine::TypeRegistry::global();
    // EnemyActions has no include of its own above; its definition arrives through another of the
    // headers.
    ENGINE_REGISTER(types, EnemyActions);
    ENGINE_REGISTER(types, EnemyAI);
    ENGINE_REGISTER(types, EngagementPressure);
    ENGINE_REGISTER(types, BlockCounter);
    ENGINE_REGISTER(types, StringBreaker);
    ENGINE_REGISTER(types, CrowdCircling);
    ENGINE_REGISTER(types, EnemyWaveSystem);
    ENGINE_REGISTER(types, AreaColliderTrigger);
    ENGINE_REGISTER(types, KillBox);
    ENGINE_REGISTER(types, HandPointer);
    ENGINE_REGISTER(types, Opponents_EG12);
    ENGINE_REGISTER(types, PlayersFight_EG12);
    ENGINE_REGISTER(types, CameraFollow);
    ENGINE_REGISTER(types, FightFraming);
    ENGINE_REGISTER(types, CamShake);
    ENGINE_REGISTER(types, CamSlowMotionDelay_agwrhone);
    ENGINE_REGISTER(types, ChangeCam_EG12);
    // The installed pointer refers to a function-local static, so it stays valid until program
    // exit, and a repeated call installs the same object again.
    IOpponentRegistry::install(&OpponentRegistry::shared());
}

}  // namespace game
