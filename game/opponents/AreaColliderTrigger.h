#pragma once
// Placed by the wave system on the box of a cleared wave's area, now a trigger: the player
// walking into it starts the next wave, and the trigger's object goes.
#include "engine/core/Component.h"

namespace game {

class EnemyWaveSystem;

class AreaColliderTrigger : public engine::Component {
public:
    engine::Ref<game::EnemyWaveSystem> EnemyWaveSystem;

    void onTriggerEnter(engine::Component& otherCollider) override;

    static void describe(engine::Describe<AreaColliderTrigger>& d);

private:
    bool fired_ = false;  // several colliders of the player may enter in one step
};

}  // namespace game
