#pragma once
// The sparring dummy of the training arena: it takes every blow through the hit interface,
// shows it (spark, sound, flinch, push) and is knocked down by heavy blows, lies, and gets
// up again. It never fights back and never stays down: when its health runs out it is
// knocked down and comes back up with full health.
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Direction.h"
#include "game/core/IDamagable.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"

namespace game {

class TrainingDummy : public engine::Component, public Damagable {
public:
    engine::Ref<UnitAnimator> animator;  // found in the children when empty
    engine::Ref<engine::RigidBody> rb;   // found on the object when empty
    float hitRecoveryTime = 0.4f;
    float pushForce = 1.5f;         // flinch push, away from the attacker
    float knockbackForce = 3.f;     // launch of a knockdown, away and up
    float knockdownUpForce = 4.f;
    float lyingTime = 1.2f;
    float standUpTime = 0.9f;
    UNITSTATE state = UNITSTATE::IDLE;

    void onStart() override;
    void Hit(const DamageObject& d) override;
    void Recover();

    static void describe(engine::Describe<TrainingDummy>& d);

private:
    engine::Sequence knockDown(DIRECTION away);
    engine::Sequence groundHit();
    // Turns to face the attacker; returns the side the blow pushes towards.
    DIRECTION faceAttacker(const DamageObject& d);
    void refill();
    int nextReaction_ = 1;
};

}  // namespace game
