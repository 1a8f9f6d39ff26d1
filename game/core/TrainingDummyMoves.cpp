// The training dummy's own moves: what it does with a frame of controls (from the lab's
// record and playback), its strings of blows and their hit checks, and its walk.
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/TrainingDummy.h"

namespace game {

namespace {
constexpr float kMovingSpeed = 0.1f;  // below this the stick is at rest
}

engine::Object* TrainingDummy::opponent() {
    if (!opponent_) opponent_ = objects().findWithTag("Player");
    return opponent_.get();
}

bool TrainingDummy::freeToAct() const {
    return state == UNITSTATE::IDLE || state == UNITSTATE::WALK || state == UNITSTATE::DEFEND;
}

void TrainingDummy::Control(const ControlFrame& controls) {
    const bool wasBlocking = blockHeld_;
    blockHeld_ = controls.block;
    if (attacking()) {
        // A press during a blow is kept for the moment it ends, so that strings flow.
        if (controls.punch) queued_ = UNITSTATE::PUNCH;
        else if (controls.kick) queued_ = UNITSTATE::KICK;
        return;
    }
    if (!freeToAct()) return;
    face(opponent());
    if (controls.block) {
        if (state != UNITSTATE::DEFEND) {
            stopWalking();
            state = UNITSTATE::DEFEND;
            if (auto* a = animator.get()) a->SetAnimatorTrigger("Defend");
        }
        return;
    }
    if (wasBlocking && state == UNITSTATE::DEFEND) Recover();
    if (controls.punch && !PunchCombo.empty()) attack(PunchCombo, UNITSTATE::PUNCH);
    else if (controls.kick && !KickCombo.empty()) attack(KickCombo, UNITSTATE::KICK);
    else walk(controls.stick);
}

void TrainingDummy::attack(const std::vector<DamageObject>& string, UNITSTATE attackState) {
    const double now = time().gameTime();
    // The next blow of the same string while the last one's combo window is open, else the first.
    const bool continues = lastString_ == &string && now - readyAt_ <= lastAttack.comboResetTime;
    stringStep_ = continues ? (stringStep_ + 1) % string.size() : 0;
    lastString_ = &string;
    lastAttack = string[stringStep_];
    lastAttack.inflictor = object().ref();
    stopWalking();
    state = attackState;
    ++attacksStarted_;
    if (auto* a = animator.get()) a->SetAnimatorTrigger(lastAttack.animTrigger);
    callLater("Ready", lastAttack.duration);
}

void TrainingDummy::Ready() {
    // The clip's own Ready and the table's duration both end the blow; the first one counts.
    if (!attacking()) return;
    cancelCalls("Ready");
    readyAt_ = time().gameTime();
    state = UNITSTATE::IDLE;
    const UNITSTATE next = std::exchange(queued_, UNITSTATE::IDLE);
    if (next == UNITSTATE::PUNCH && !PunchCombo.empty()) attack(PunchCombo, UNITSTATE::PUNCH);
    else if (next == UNITSTATE::KICK && !KickCombo.empty()) attack(KickCombo, UNITSTATE::KICK);
}

bool TrainingDummy::hitBox(glm::vec3& centre, glm::vec3& halfSize) const {
    if (!attacking()) return false;
    const DIRECTION facing = animator ? animator->currentDirection : DIRECTION::Right;
    centre = transform().position() + glm::vec3(lastAttack.collDistance * facingSign(facing), lastAttack.collHeight, 0.f);
    halfSize = glm::vec3(lastAttack.CollSize * 0.5f, lastAttack.CollSize * 0.5f, hitZRange * 0.5f);
    return true;
}

void TrainingDummy::CheckForHit() {
    auto* physics = services().get<engine::PhysicsWorld>();
    glm::vec3 centre, half;
    if (!physics || !hitBox(centre, half)) return;
    const auto found = physics->overlapBox(centre, half, glm::quat(1.f, 0.f, 0.f, 0.f),
                                           engine::maskOf(engine::layerIndex("Player")));
    // Copied: the victim's reaction may run queries of its own.
    hitScratch_.assign(found.begin(), found.end());
    for (engine::Collider* collider : hitScratch_)
        if (auto* victim = findDamagable(collider->object())) victim->Hit(lastAttack);
}

void TrainingDummy::walk(glm::vec2 stick) {
    // Screen right is world −x, and the stick's y leads away from the camera (world −z).
    const glm::vec3 velocity(-walkSpeed * stick.x, 0.f, -depthSpeed * stick.y);
    const float speed = glm::length(velocity);
    if (speed < kMovingSpeed) {
        stopWalking();
        state = UNITSTATE::IDLE;
        return;
    }
    state = UNITSTATE::WALK;
    walkVelocity_ = velocity;
    walkPending_ = true;
    // Forward is towards the side it faces; backwards plays the walk-back clip.
    const DIRECTION facing = animator ? animator->currentDirection : DIRECTION::Right;
    const bool forward = velocity.x * facingSign(facing) >= 0.f;
    if (auto* a = animator.get()) a->SetAnimatorFloat("MovementSpeed", forward ? speed : -speed);
}

void TrainingDummy::stopWalking() {
    if (walkVelocity_ != glm::vec3(0.f)) {
        walkVelocity_ = glm::vec3(0.f);
        walkPending_ = true;
    }
    if (auto* a = animator.get()) a->SetAnimatorFloat("MovementSpeed", 0.f);
}

void TrainingDummy::forgetWalk() {
    // The blow's push or knockdown sets the body moving; a pending walk must not undo it.
    walkVelocity_ = glm::vec3(0.f);
    walkPending_ = false;
    if (auto* a = animator.get()) a->SetAnimatorFloat("MovementSpeed", 0.f);
}

void TrainingDummy::onPhysicsStep() {
    // A walk (or its end) is applied here, never from frame code; blows move it by pushes.
    if (!walkPending_) return;
    walkPending_ = false;
    auto* body = rb.get();
    if (!body) return;
    const glm::vec3 v = body->velocity();
    body->setVelocity({walkVelocity_.x, v.y, walkVelocity_.z});
}

}  // namespace game
