#include "game/opponents/OpponentTypes.h"

#include "game/opponents/AreaColliderTrigger.h"
#include "game/opponents/CamShake.h"
#include "game/opponents/CamSlowMotionDelay_agwrhone.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/ChangeCam_EG12.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyWaveSystem.h"
#include "game/opponents/EngagementPressure.h"
#include "game/opponents/FightFraming.h"
#include "game/opponents/HandPointer.h"
#include "game/opponents/KillBox.h"
#include "game/opponents/OpponentRegistry.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/opponents/PlayersFight_EG12.h"

namespace game {

void registerOpponentTypes() {
    auto& types = engine::TypeRegistry::global();
    types.add<EnemyActions>("EnemyActions");
    types.add<EnemyAI>("EnemyAI");
    types.add<EngagementPressure>("EngagementPressure");
    types.add<EnemyWaveSystem>("EnemyWaveSystem");
    types.add<AreaColliderTrigger>("AreaColliderTrigger");
    types.add<KillBox>("KillBox");
    types.add<HandPointer>("HandPointer");
    types.add<Opponents_EG12>("Opponents_EG12");
    types.add<PlayersFight_EG12>("PlayersFight_EG12");
    types.add<CameraFollow>("CameraFollow");
    types.add<FightFraming>("FightFraming");
    types.add<CamShake>("CamShake");
    types.add<CamSlowMotionDelay_agwrhone>("CamSlowMotionDelay_agwrhone");
    types.add<ChangeCam_EG12>("ChangeCam_EG12");
    IOpponentRegistry::install(&OpponentRegistry::shared());
}

}  // namespace game
