// The defending half of the player's combat: blocking, blows, the knockdown and death.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/IOpponentRegistry.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerMovement.h"

namespace game {

// The grounded flag is read back from the animator, where PlayerMovement::onPhysicsStep sends it;
// with no animator the last value stays. The guard key is polled, so within DefendStates every
// frame with the key up runs Defend(false) and sets IDLE.
void PlayerCombat::onFrame() {
    if (auto* bridge = animator.get())
        if (auto* clips = bridge->animator.get()) isGrounded = clips->getBool("isGrounded");
    if (isDead || !isGrounded) return;
    if (inState(DefendStates) && inputManager) Defend(InputManager::isDefendKeyDown());
}

// Yaw is measured from +z towards +x: a forward of (0, 0, -1) gives 180 and so Left, (0, 0, 1)
// gives 0 and so Right. The band is tested after rounding, so 179.5 becomes 180 and 256.5 becomes
// 256, and both are Left.
DIRECTION PlayerCombat::facingFromRotation() const {
    const glm::vec3 forward = transform().forward();
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    if (yaw < 0.f) yaw += 360.f;
    const float rounded = std::nearbyint(yaw);  // halves to even
    return rounded >= 180.f && rounded <= 256.f ? DIRECTION::Left : DIRECTION::Right;
}

void PlayerCombat::Defend(bool defend) {
    if (auto* a = animator.get()) a->SetAnimatorBool("Defend", defend);
    if (!defend) {
        setState(UNITSTATE::IDLE);
        return;
    }
    if (!canTurnWhileDefending) currentDirection = facingFromRotation();
    TurnToDir(currentDirection);
    // Stopped once, on raising the guard: nothing else moves a blocking fighter, and a stop
    // every frame would swallow the push-back of a blocked blow.
    if (state() != UNITSTATE::DEFEND) SetVelocity(glm::vec3(0.f));
    // Set only after the check above, which needs the old state to tell the first frame of a guard
    // from the later ones.
    setState(UNITSTATE::DEFEND);
}

void PlayerCombat::Defend(const DamageObject& d) {
    if (auto* a = animator.get()) a->ShowDefendEffect();
    playAtFighter(defenceHitSFX);
    if (auto* a = animator.get()) a->AddForce(isFacingTarget(d.inflictor.get()) ? -hitKnockBackForce : hitKnockBackForce);
}

// The outcomes are tried in order: ignored, blocked, fatal, knocked down, plain hit. LastHitTime
// moves only in UpdateHitCounter, so a blocked blow neither starts a new grace period nor adds to
// the knockdown count.
void PlayerCombat::Hit(const DamageObject& d) {
    if (now() - LastHitTime < hitThreshold) return;  // a moment of grace after each hit
    if (!inState(HitableStates)) return;
    cancelCalls();
    shakeCamera(kHitShake);

    engine::Object* attacker = d.inflictor.get();
    if (state() == UNITSTATE::DEFEND && !d.DefenceOverride && (isFacingTarget(attacker) || blockAttacksFromBehind)) {
        Defend(d);  // no damage, and not counted as a hit
        return;
    }
    if (auto* a = animator.get()) a->SetAnimatorBool("Defend", false);
    UpdateHitCounter();
    if (auto* a = animator.get()) a->ShowHitEffect();

    if (auto* health = component<Health_agwrhone>()) {
        health->SubstractHealth(d.damage);
        if (health->CurrentHp == 0) return;  // "Death" has taken over
    }

    // Enough hits in a row, being off the ground, or a blow flagged knockDown each floor the
    // fighter. With knockdownHitCount at 3, unflagged grounded hits counted 1 and 2 only stagger
    // and the third floors. UpdateHitCounter has already counted this blow.
    const bool knockdown = !(hitKnockDownCount < knockdownHitCount && IsGrounded() && !d.knockDown);
    if (knockdown && state() != UNITSTATE::KNOCKDOWN) {
        hitKnockDownCount = 0;
        stopSequence("KnockDownSequence");
        startSequence(KnockDownSequence(d.inflictor), "KnockDownSequence");
        playAtFighter(d.hitSFX);
        playAtFighter(knockdownVoiceSFX);
        return;
    }

    beginAction();
    if (auto* a = animator.get()) a->SetAnimatorTrigger("Hit" + std::to_string(random().range(1, 3)));
    SetVelocity(glm::vec3(0.f));
    setState(UNITSTATE::HIT);
    if (auto* a = animator.get()) a->AddForce(isFacingTarget(attacker) ? -kHitPushForce : kHitPushForce);
    playAtFighter(d.hitSFX);
    playAtFighter(hitVoiceSFX);
    callLater("Ready", hitRecoveryTime);
}

// The gap runs from the previous counted hit, so it is read before LastHitTime is overwritten.
// With a reset time of 2, hits at 10, 11, 12.5 and 15 after a long pause count 1, 2, 3 and 1.
void PlayerCombat::UpdateHitCounter() {
    if (now() - LastHitTime >= static_cast<float>(hitKnockDownResetTime)) hitKnockDownCount = 1;
    else ++hitKnockDownCount;
    LastHitTime = now();
}

bool PlayerCombat::IsGrounded() const {
    auto* physics = services().get<engine::PhysicsWorld>();
    const auto* capsule = component<engine::CapsuleCollider>();
    if (!physics || !capsule) return false;
    const float reach = capsule->bounds().halfExtents().y + 0.1f;
    const glm::vec3 from = transform().position() + capsule->centre;
    return physics
        ->raycast(from, glm::vec3(0.f, -1.f, 0.f), reach, engine::maskOf(EnvironmentLayer),
                  engine::QueryTriggers::Ignore)
        .has_value();
}

// Runs launch, fall, slide, rest and standing up as one coroutine. The inflictor is taken by
// value, because a reference parameter could dangle once the first co_await has suspended.
engine::Sequence PlayerCombat::KnockDownSequence(engine::ObjectRef inflictor) {
    setState(UNITSTATE::KNOCKDOWN);
    if (auto* a = animator.get()) a->stopAllSequences();
    co_await engine::physicsStep();

    // Face the attacker, and fly away from it.
    DIRECTION dir = currentDirection;
    if (const engine::Object* attacker = inflictor.get())
        dir = transform().position().x < attacker->transform().position().x ? DIRECTION::Left : DIRECTION::Right;
    currentDirection = dir;
    TurnToDir(dir);
    if (auto* movement = component<PlayerMovement>()) {
        // A jump sequence left running would write its own velocities and the LAND state over this
        // one. The direction is copied because PlayerMovement passes its own to the animator at
        // every physics step.
        movement->CancelJump();
        movement->currentDirection = dir;
        movement->LookToDir(dir);
    }
    if (auto* a = animator.get()) a->SetAnimatorTrigger("KnockDown_Up");

    const float away = -facingSign(dir);
    // The launch velocity is set again at each step until the ground ray misses. A fighter struck
    // in the air skips this loop and keeps the velocity it has.
    while (IsGrounded()) {
        SetVelocity({KnockbackForce * away, KnockdownUpForce, 0.f});
        co_await engine::physicsStep();
    }
    while (rb && rb->velocity().y >= 0.f) co_await engine::physicsStep();

    if (auto* a = animator.get()) a->SetAnimatorTrigger("KnockDown_Down");
    while (!IsGrounded()) co_await engine::physicsStep();

    if (auto* a = animator.get()) {
        a->SetAnimatorTrigger("KnockDown_End");
        a->ShowDustEffectLand();
    }
    shakeCamera(kKnockdownShake);
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());

    // Slide to a stop over about half a second.
    const glm::vec3 from = rb ? rb->velocity() : glm::vec3(0.f);
    float t = 0.f;
    while (t < 1.f) {
        const float vy = rb ? rb->velocity().y : 0.f;
        const glm::vec3 a(from.x, vy + engine::PhysicsWorld::gravity().y * time().fixedStep(), from.z);
        const glm::vec3 b(0.f, vy, 0.f);
        SetVelocity(a + (b - a) * t);
        t += time().delta() * 2.f;
        co_await engine::nextFrame();
    }

    // The loop ends once t passes 1 without writing that last value, so the remaining speed is
    // cleared here.
    SetVelocity(glm::vec3(0.f));
    co_await engine::seconds(KnockdownTimeout);
    if (auto* a = animator.get()) a->SetAnimatorTrigger("StandUp");
    setState(UNITSTATE::STANDUP);
    co_await engine::seconds(KnockdownStandUpTime);
    setState(UNITSTATE::IDLE);
}

void PlayerCombat::Death() {
    if (isDead) return;
    isDead = true;
    // Sequences and pending calls go first: a knockdown still running would later set IDLE, and
    // its velocities would replace the stop below.
    stopAllSequences();
    if (auto* a = animator.get()) a->stopAllSequences();
    cancelCalls();
    SetVelocity(glm::vec3(0.f));
    playAtFighter(DeathVoiceSFX);
    if (auto* a = animator.get()) a->SetAnimatorBool("Death", true);
    if (IOpponentRegistry* registry = IOpponentRegistry::installed()) registry->PlayerHasDied();
    engine::Log::info("ded");
}

}  // namespace game
