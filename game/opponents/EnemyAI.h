#pragma once
// The opponent's mind on top of its body (EnemyActions): it joins the opponent registry when
// it starts, takes a depth slot beside the other opponents, decides every frame (notice the
// player, approach or keep a distance by its tactic, attack in range once the attack interval
// has passed) and dies when its health says so.
//
// Three ways hold it still: the component disabled (nothing runs at all), enableAI off (held
// idle every frame), the tactic STANDSTILL (idle out of attack range, still attacks in range).
#include <vector>

#include "game/core/Weapon.h"
#include "game/opponents/EnemyActions.h"

namespace game {

class EnemyAI : public EnemyActions {
public:
    engine::ObjectRef weaponBone;  // carried for the projectile spawn of the animation bridge
    bool enableAI = false;
    std::vector<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};

    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override { OnFixedUpdate(); }
    void onAfterAnimation() override { OnLateUpdate(); }

    void AI();
    RANGE GetDistanceToTarget();
    void SetEnemyTactic(ENEMYTACTIC tactic) { enemyTactic = tactic; }
    void SetZSpread();
    void Death();
    // Opponents never pick up weapons: this stays the empty weapon.
    const Weapon& GetCurrentWeapon() const { return currentWeapon_; }

    static void describe(engine::Describe<EnemyAI>& d);

private:
    Weapon currentWeapon_;
};

}  // namespace game
