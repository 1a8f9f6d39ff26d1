#pragma once
// A volume that removes whatever falls into it (a pit, the void beyond the arena) and can
// restart the scene when the player or an opponent is lost in it.
#include "engine/core/Component.h"

namespace game {

class KillBox : public engine::Component {
public:
    bool RestartOnPlayerKill = false;
    bool RestartOnEnemyKill = false;

    // Seconds of the fade to black before a restart.
    static constexpr float kRestartFade = 0.7f;

    void onTriggerEnter(engine::Component& otherCollider) override;
    engine::Sequence RestartLevel();

    static void describe(engine::Describe<KillBox>& d);
};

}  // namespace game
