/*
 * Lets the first entering object tagged "Player" start a wave, then destroys its own object, even
 * when no wave system is set.
 */
#include "game/opponents/AreaColliderTrigger.h"

#include "engine/core/Describe.h"
#include "engine/core/WorldObjects.h"
#include "game/opponents/EnemyWaveSystem.h"

namespace game {

void AreaColliderTrigger::onTriggerEnter(engine::Component& otherCollider) {
    if (fired_ || !otherCollider.object().hasTag("Player")) return;
    // Set before StartNewWave, so an entry during that call is ignored too.
    fired_ = true;
    if (EnemyWaveSystem) EnemyWaveSystem->StartNewWave();
    objects().destroy(object());
}

void AreaColliderTrigger::describe(engine::Describe<AreaColliderTrigger>& d) {
    d.field("EnemyWaveSystem", &AreaColliderTrigger::EnemyWaveSystem);
}

}  // namespace game
