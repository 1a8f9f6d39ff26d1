/*
 * Runs the dummy's reactions to blows as a state machine. Hit is the entry: it turns blows away by
 * state, asks blocks, and then chooses a guard, a ground hit, a knockdown or a flinch. Guard and
 * flinch return to idle through a delayed Recover, while knockdown and ground hit are sequences
 * that wait through their phases and call Recover themselves. They all write the same state field,
 * so Hit clears what is still pending before it starts a new reaction.
 */
#include "game/core/TrainingDummy.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/Health_agwrhone.h"

namespace game {

void TrainingDummy::describe(engine::Describe<TrainingDummy>& d) {
    d.field("animator", &TrainingDummy::animator)
        .field("rb", &TrainingDummy::rb)
        .field("hitRecoveryTime", &TrainingDummy::hitRecoveryTime)
        .field("pushForce", &TrainingDummy::pushForce)
        .field("knockbackForce", &TrainingDummy::knockbackForce)
        .field("knockdownUpForce", &TrainingDummy::knockdownUpForce)
        .field("lyingTime", &TrainingDummy::lyingTime)
        .field("standUpTime", &TrainingDummy::standUpTime)
        .field("state", &TrainingDummy::state)
        .field("guard", &TrainingDummy::guard)
        .field("blockSFX", &TrainingDummy::blockSFX)
        .field("stringGap", &TrainingDummy::stringGap)
        .field("PunchCombo", &TrainingDummy::PunchCombo)
        .field("KickCombo", &TrainingDummy::KickCombo)
        .field("walkSpeed", &TrainingDummy::walkSpeed)
        .field("depthSpeed", &TrainingDummy::depthSpeed)
        .field("hitZRange", &TrainingDummy::hitZRange)
        .method("Recover", &TrainingDummy::Recover)
        .method("Ready", &TrainingDummy::Ready)
        .method("CheckForHit", &TrainingDummy::CheckForHit);
}

void TrainingDummy::onStart() {
    if (!animator) animator = object().componentInChildren<UnitAnimator>(true);
    if (!rb) rb = component<engine::RigidBody>();
}

DIRECTION TrainingDummy::face(const engine::Object* other) {
    if (!other) return animator ? animator->currentDirection : DIRECTION::Right;
    // Left looks towards +x. The root's forward is turned to (0, 0, −facing).
    const bool attackerAtLargerX = other->transform().position().x > transform().position().x;
    // An attacker at exactly the same x gives Right.
    const DIRECTION facing = attackerAtLargerX ? DIRECTION::Left : DIRECTION::Right;
    transform().setRotation(facing == DIRECTION::Left ? glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f))
                                                      : glm::quat(1.f, 0.f, 0.f, 0.f));
    // The animator's currentDirection is what hitBox and walk read later, so it must change
    // together with the rotation.
    if (auto* a = animator.get()) a->SetDirection(facing);
    return facing;
}

bool TrainingDummy::blocks(const DamageObject& d) {
    const double now = time().gameTime();
    // Each blow restarts the window: with a gap of 1.0, blows at 0, 0.8 and 1.6 seconds make one
    // string. The time is stored before the early returns, so an unblockable blow counts as well.
    const bool inString = now - lastBlowAt_ < stringGap;
    lastBlowAt_ = now;
    if (d.DefenceOverride || state == UNITSTATE::KNOCKDOWNGROUNDED) return false;
    // DEFEND is also the state after a block chosen by the guard setting, so the held flag is
    // needed; without it one such block would stop every blow until Recover.
    if (state == UNITSTATE::DEFEND && blockHeld_) return true;
    switch (guard) {
        case DUMMYGUARD::STAND: return false;
        case DUMMYGUARD::BLOCKALL: return true;
        case DUMMYGUARD::BLOCKAFTERFIRST: return inString;
        case DUMMYGUARD::RANDOM: return random().value() < 0.5f;
    }
    return false;
}

void TrainingDummy::Hit(const DamageObject& d) {
    auto* a = animator.get();
    // Blows in these phases are ignored entirely, so they cost no health and do not extend a
    // string.
    if (state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::STANDUP || state == UNITSTATE::GROUNDHIT) return;
    if (state == UNITSTATE::KNOCKDOWNGROUNDED && !d.isGroundAttack) return;
    forgetWalk();
    queued_ = UNITSTATE::IDLE;
    if (blocks(d)) {
        face(d.inflictor.get());
        cancelCalls();
        state = UNITSTATE::DEFEND;
        GlobalAudioPlayer::PlaySFXAtPosition(blockSFX, transform().position() + glm::vec3(0.f, 1.f, 0.f));
        if (a) {
            a->ShowDefendEffect();
            a->SetAnimatorTrigger("Defend");
            // Half the flinch push: -0.75 with the default pushForce.
            a->AddForce(-0.5f * pushForce);
        }
        callLater("Recover", hitRecoveryTime);
        return;
    }

    const glm::vec3 chest = transform().position() + glm::vec3(0.f, 1.f, 0.f);
    GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, chest);
    if (a) a->ShowHitEffect();
    auto* health = component<Health_agwrhone>();
    if (health) health->SubstractHealth(d.damage);
    // Running out of health turns even a light blow into a knockdown; without a health component
    // this stays false.
    const bool spent = health && health->CurrentHp == 0;

    // A Recover left from an earlier flinch would set IDLE in the middle of the new reaction, and
    // a Ready left from an interrupted attack could cut a later one short.
    cancelCalls();
    if (state == UNITSTATE::KNOCKDOWNGROUNDED) {
        // The knockDown sequence is still waiting out lyingTime here; left running, it would stand
        // the dummy up alongside groundHit.
        stopAllSequences();
        startSequence(groundHit(), "groundHit");
        return;
    }
    const DIRECTION facing = face(d.inflictor.get());
    if (d.knockDown || spent) {
        stopAllSequences();
        startSequence(knockDown(facing), "knockDown");
        return;
    }
    state = UNITSTATE::HIT;
    if (a) {
        a->SetAnimatorTrigger(nextReaction_ == 1 ? "Hit1" : "Hit2");
        // Facing the attacker, a negative push goes away from it.
        a->AddForce(-pushForce);
    }
    // Alternates the two flinches: 3 - 1 is 2, and 3 - 2 is 1.
    nextReaction_ = 3 - nextReaction_;
    callLater("Recover", hitRecoveryTime);
}

void TrainingDummy::Recover() {
    state = UNITSTATE::IDLE;
    if (auto* a = animator.get()) a->SetAnimatorTrigger("Idle");
}

void TrainingDummy::refill() {
    // Refills only from zero, so a dummy knocked down with health left gets up with what it had.
    if (auto* health = component<Health_agwrhone>(); health && health->CurrentHp == 0) health->AddHealth(health->MaxHp);
}

engine::Sequence TrainingDummy::knockDown(DIRECTION facing) {
    state = UNITSTATE::KNOCKDOWN;
    auto* a = animator.get();
    if (a) {
        a->stopAllSequences();
        a->SetAnimatorTrigger("KnockDown_Up");
    }
    // Thrown away from the attacker (it faces the attacker, so against its facing) and up.
    const float away = -facingSign(facing);
    if (auto* body = rb.get()) body->setVelocity({knockbackForce * away, knockdownUpForce, 0.f});
    co_await engine::physicsStep();
    co_await engine::physicsStep();
    auto* body = rb.get();
    while (body && body->velocity().y > 0.f) co_await engine::physicsStep();
    if (a) a->SetAnimatorTrigger("KnockDown_Down");
    // Down when it has fallen and stopped (it rests on the floor); a few seconds at most.
    bool falling = false;
    // Without a body the wait is skipped and the dummy goes straight to lying.
    for (int step = 0; body && step < 200; ++step) {
        const float vy = body->velocity().y;
        // Vertical speed is also near zero at the top of the arc, so rest counts only after a fall
        // faster than 0.5: readings of 0, -0.3, -2 and 0 end the wait at the last one.
        if (vy < -0.5f) falling = true;
        else if (falling && vy > -0.05f) break;
        co_await engine::physicsStep();
    }
    if (a) {
        a->SetAnimatorTrigger("KnockDown_End");
        a->ShowDustEffectLand();
        a->CamShake(0.3f);
    }
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
    if (body) body->setVelocity({0.f, 0.f, 0.f});
    // From here until lyingTime runs out, ground attacks can land.
    state = UNITSTATE::KNOCKDOWNGROUNDED;
    co_await engine::seconds(lyingTime);
    // Done before standing up, while Hit still ignores blows in STANDUP, so the dummy has health
    // again by the time it can next be struck.
    refill();
    state = UNITSTATE::STANDUP;
    if (a) a->SetAnimatorTrigger("StandUp");
    co_await engine::seconds(standUpTime);
    Recover();
}

// Takes over the rest of a knockdown and goes on to standing up instead of back to lying, so a
// knockdown admits one ground hit.
engine::Sequence TrainingDummy::groundHit() {
    state = UNITSTATE::GROUNDHIT;
    if (auto* a = animator.get()) a->SetAnimatorTrigger("GroundHit");
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform().position());
    co_await engine::seconds(0.6f);
    refill();
    state = UNITSTATE::STANDUP;
    if (auto* a = animator.get()) a->SetAnimatorTrigger("StandUp");
    co_await engine::seconds(standUpTime);
    Recover();
}

}  // namespace game
