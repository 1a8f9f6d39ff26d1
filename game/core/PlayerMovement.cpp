/*
 * Turns input events into a facing and a stored velocity, and hands that velocity to the rigid
 * body in the physics step. InputEvent branches on jumpInProgress into ground or air movement,
 * while a JUMP action starts JumpSequence, which holds that flag until landing or CancelJump. Both
 * paths write through SetVelocity, a single slot in which the last write before the step wins. The
 * ground probe refreshes isGrounded, which the jump, the turning rate and the animator read. Input
 * and stored velocities take effect only in MovementStates, so other code that changes the
 * UnitState holds this component back.
 */
#include "game/core/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/InputManager.h"

namespace game {

namespace {

bool contains(const std::vector<UNITSTATE>& states, UNITSTATE s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

// The integer nearest to v, halves to even (as the stick's x is turned into a facing).
int nearestInt(float v) { return static_cast<int>(std::nearbyint(v)); }

// Yaw in radians, 0 along +z and growing towards +x, so (1, 0, 0) gives pi/2. LookToDir feeds it
// back as a rotation about +y.
float yawOf(const glm::vec3& forward) { return std::atan2(forward.x, forward.z); }

}  // namespace

void PlayerMovement::describe(engine::Describe<PlayerMovement>& d) {
    d.field("animator", &PlayerMovement::animator)
        .field("rb", &PlayerMovement::rb)
        .field("playerState", &PlayerMovement::playerState)
        .field("capsule", &PlayerMovement::capsule)
        .field("walkSpeed", &PlayerMovement::walkSpeed)
        .field("ZSpeed", &PlayerMovement::ZSpeed)
        .field("JumpForce", &PlayerMovement::JumpForce)
        .field("AllowAirControl", &PlayerMovement::AllowAirControl)
        .field("AllowDepthJumping", &PlayerMovement::AllowDepthJumping)
        .field("AirAcceleration", &PlayerMovement::AirAcceleration)
        .field("AirMaxSpeed", &PlayerMovement::AirMaxSpeed)
        .field("rotationSpeed", &PlayerMovement::rotationSpeed)
        .field("jumpRotationSpeed", &PlayerMovement::jumpRotationSpeed)
        .field("lookAheadDistance", &PlayerMovement::lookAheadDistance)
        .field("landRecoveryTime", &PlayerMovement::landRecoveryTime)
        .field("CollisionLayer", &PlayerMovement::CollisionLayer)
        .field("jumpUpVoice", &PlayerMovement::jumpUpVoice)
        .field("jumpLandVoice", &PlayerMovement::jumpLandVoice)
        .field("currentDirection", &PlayerMovement::currentDirection)
        .field("inputDirection", &PlayerMovement::inputDirection)
        .field("jumpInProgress", &PlayerMovement::jumpInProgress)
        .field("isGrounded", &PlayerMovement::isGrounded)
        .field("isDead", &PlayerMovement::isDead)
        .field("fixedVelocity", &PlayerMovement::fixedVelocity)
        .field("updateVelocity", &PlayerMovement::updateVelocity)
        .field("playerInCameraView", &PlayerMovement::playerInCameraView)
        .field("frustrumDistance", &PlayerMovement::frustrumDistance)
        .field("MovementStates", &PlayerMovement::MovementStates)
        .method("updateDirection", &PlayerMovement::updateDirection)
        .method("CancelJump", &PlayerMovement::CancelJump)
        .method("Death", &PlayerMovement::Death);
}

// References already set are kept and only empty ones are looked up, the animator among the
// children too. The chain reports just the first missing part, and the component runs on, with its
// uses of these references checked for null.
void PlayerMovement::onStart() {
    if (!animator) animator = object().componentInChildren<UnitAnimator>();
    if (!rb) rb = component<engine::RigidBody>();
    if (!playerState) playerState = component<UnitState>();
    if (!capsule) capsule = component<engine::CapsuleCollider>();
    const std::string& name = object().name();
    if (!animator) engine::Log::error("No animator found inside " + name);
    else if (!rb) engine::Log::error("No physics body found on " + name);
    else if (!playerState) engine::Log::error("No UnitState component found on " + name);
    else if (!capsule) engine::Log::error("No capsule collider found on " + name);
}

void PlayerMovement::onEnable() {
    // The handlers capture this, so onDisable has to remove them before the component goes away;
    // the tokens are what identifies them there.
    moveToken_ = InputManager::onInputEvent.subscribe([this](glm::vec2 dir) { InputEvent(dir); });
    actionToken_ = InputManager::onCombatInputEvent.subscribe([this](INPUTACTION a) { InputEventAction(a); });
}

void PlayerMovement::onDisable() {
    InputManager::onInputEvent.unsubscribe(moveToken_);
    InputManager::onCombatInputEvent.unsubscribe(actionToken_);
    moveToken_ = actionToken_ = 0;
}

// Without a UnitState the fighter counts as IDLE, which is in the default MovementStates, so it
// can still move.
UNITSTATE PlayerMovement::state() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }

bool PlayerMovement::inMovementState() const { return contains(MovementStates, state()); }

float PlayerMovement::fallingSpeed() const {
    const float vy = rb ? rb->velocity().y : 0.f;
    return vy + engine::PhysicsWorld::gravity().y * time().fixedStep();
}

void PlayerMovement::onPhysicsStep() {
    isGrounded = IsGrounded();
    if (auto* a = animator.get()) {
        a->SetAnimatorBool("isGrounded", isGrounded);
        const float vy = rb ? rb->velocity().y : 0.f;
        // The limit of 0.1 rather than 0 lets the fall begin around the top of a jump. A knockdown
        // is left out because it triggers its own animations.
        a->SetAnimatorBool("Falling", !isGrounded && vy < 0.1f && state() != UNITSTATE::KNOCKDOWN);
        a->SetDirection(currentDirection);
    }
    playerInCameraView = PlayerInsideCamViewArea();
    // A velocity left pending outside the movement states waits until the fighter is back in one.
    if (updateVelocity && inMovementState()) {
        if (rb) rb->setVelocity(fixedVelocity);
        updateVelocity = false;
    }
}

// ------------------------------------------------------------------ input

void PlayerMovement::InputEvent(glm::vec2 dir) {
    inputDirection = dir;
    if (!inMovementState() || isDead) return;
    if (jumpInProgress) moveAirborne(dir);
    else moveGrounded(dir);
}

void PlayerMovement::moveGrounded(glm::vec2 dir) {
    // LAND is one of the default MovementStates, so without this return a held stick would replace
    // it with WALK and cut the landing recovery short.
    if (state() == UNITSTATE::LAND) return;
    const float fall = fallingSpeed();
    const bool inView = PlayerInsideCamViewArea();
    if (rb && glm::length(dir) > 0.f && !WallInFront() && inView) {
        // Stick and world axes run opposite ways: with walkSpeed 3 and ZSpeed 1.5, a stick of (1,
        // 1) gives x = -3 and z = -1.5.
        SetVelocity({-walkSpeed * dir.x, fall, -ZSpeed * dir.y});
        setPlayerState(UNITSTATE::WALK);
    } else {
        SetVelocity({0.f, fall, 0.f});
        setPlayerState(UNITSTATE::IDLE);
    }
    // At the edge of the view, depth input still moves the fighter along the line from the
    // camera, so that one pushed against the edge can step back into the arena.
    if (!inView && dir.y != 0.f) {
        const engine::Camera* cam = engine::Camera::main(world());
        if (cam) {
            const glm::vec3 p = transform().position();
            const glm::vec3 c = cam->transform().position();
            // This replaces the standstill stored above. Speed grows with the distance to the
            // camera: a fighter at x 2, z 0, a camera at x 0, z 10 and dir.y 0.5 give x = 1 and z
            // = -5.
            SetVelocity({dir.y * (p.x - c.x), fall, dir.y * (p.z - c.z)});
        }
    }
    if (dir.x != 0.f) currentDirection = dir.x > 0.f ? DIRECTION::Right : DIRECTION::Left;
    if (auto* a = animator.get()) a->SetAnimatorFloat("MovementSpeed", rb ? glm::length(rb->velocity()) : 0.f);
    LookToDir(currentDirection);
}

void PlayerMovement::moveAirborne(glm::vec2 dir) {
    if (!WallInFront() && PlayerInsideCamViewArea()) {
        // A small sideways deflection rounds to 0, which LookToDir ignores.
        const int facing = dir.x != 0.f ? nearestInt(-dir.x) : static_cast<int>(currentDirection);
        // A stick x of 0.7 becomes -1 and turns the fighter; 0.4 becomes 0 and leaves the facing
        // alone, and so does 0.5, since halves go to even.
        if (facing == 1 || facing == -1) LookToDir(static_cast<DIRECTION>(facing));
        const int a = std::clamp(nearestInt(-dir.x), -1, 1);
        const float vx0 = rb ? rb->velocity().x : 0.f;
        const float vx = std::clamp(vx0 + AirMaxSpeed * static_cast<float>(a) * time().fixedStep() * AirAcceleration,
                                    -AirMaxSpeed, AirMaxSpeed);
        // A velocity still waiting, such as the take-off of JumpSequence, must not be overwritten.
        // It also keeps several input events between two physics steps from each adding
        // acceleration; with both air values at 3 and a 0.02 s step, one gain is 0.18.
        if (updateVelocity) return;
        SetVelocity({vx, fallingSpeed(), AllowDepthJumping ? -ZSpeed * dir.y : 0.f});
    } else if (!updateVelocity) {
        SetVelocity({0.f, fallingSpeed(), 0.f});
    }
}

void PlayerMovement::InputEventAction(INPUTACTION action) {
    if (action != INPUTACTION::JUMP || !inMovementState() || isDead) return;
    if (state() == UNITSTATE::JUMPING || !IsGrounded()) return;
    // A jump is allowed during LAND, when the previous JumpSequence may still be waiting out its
    // recovery; it is stopped before the new one starts.
    stopAllSequences();
    startSequence(JumpSequence(), "JumpSequence");
}

engine::Sequence PlayerMovement::JumpSequence() {
    jumpInProgress = true;
    setPlayerState(UNITSTATE::JUMPING);
    if (auto* a = animator.get()) {
        a->SetAnimatorBool("JumpInProgress", true);
        a->SetAnimatorTrigger("JumpUp");
        a->ShowDustEffectJump();
    }
    if (!jumpUpVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform().position());
    co_await engine::physicsStep();

    // Take-off: straight up, horizontal speed dropped, until the ground probe lets go.
    while (isGrounded) {
        // JumpForce is used as an upward speed, not a force. It is stored again at each step
        // because onPhysicsStep uses it up, and the probe still touches the ground just after
        // take-off.
        SetVelocity(glm::vec3(0.f, 1.f, 0.f) * JumpForce);
        co_await engine::physicsStep();
    }
    while (!isGrounded) co_await engine::physicsStep();

    setPlayerState(UNITSTATE::LAND);
    SetVelocity(glm::vec3(0.f));
    if (auto* a = animator.get()) {
        a->SetAnimatorFloat("MovementSpeed", 0.f);
        a->SetAnimatorBool("JumpInProgress", false);
        a->SetAnimatorBool("JumpKickActive", false);
        a->ShowDustEffectLand();
    }
    GlobalAudioPlayer::PlaySFX("FootStep");
    if (!jumpLandVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, transform().position());
    jumpInProgress = false;

    // With no UnitState, state() reports IDLE and the sequence ends here without a recovery.
    if (state() != UNITSTATE::LAND) co_return;
    co_await engine::seconds(landRecoveryTime);
    // A blow during the recovery has set its own state (and will end it itself).
    if (state() == UNITSTATE::LAND) setPlayerState(UNITSTATE::IDLE);
}

// ------------------------------------------------------------------ facing and velocity

void PlayerMovement::SetVelocity(glm::vec3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void PlayerMovement::LookToDir(DIRECTION dir) {
    if (dir != DIRECTION::Left && dir != DIRECTION::Right) return;
    // The root looks along (0, 0, -dir); the model under it is authored to face along the
    // fight line in that orientation.
    const float target = yawOf(glm::vec3(0.f, 0.f, -static_cast<float>(dir)));
    const float current = yawOf(transform().forward());
    // Wraps the difference into -pi to pi so that the turn takes the short way: from 170 to -170
    // degrees the raw -340 becomes 20.
    float delta = std::remainder(target - current, 2.f * std::numbers::pi_v<float>);
    // Each call turns by one limited step, so a full turn needs repeated calls. At 15 radians per
    // second and 60 frames a second a step is 0.25, and a half turn takes 13 calls.
    const float maxStep = (isGrounded ? rotationSpeed : jumpRotationSpeed) * time().delta();
    delta = std::clamp(delta, -maxStep, maxStep);
    transform().setRotation(glm::angleAxis(current + delta, glm::vec3(0.f, 1.f, 0.f)));
    currentDirection = dir;
}

void PlayerMovement::SetDirection(DIRECTION dir) {
    currentDirection = dir;
    LookToDir(dir);
}

// The flag is cleared by hand because a stopped JumpSequence never reaches the line that does it,
// and InputEvent would go on using air control.
void PlayerMovement::CancelJump() {
    jumpInProgress = false;
    stopAllSequences();
}

void PlayerMovement::setPlayerState(UNITSTATE s) {
    if (auto* ps = playerState.get()) ps->currentState = s;
    else engine::Log::warning("no player state found on " + object().name());
}

void PlayerMovement::Death() {
    isDead = true;
    SetVelocity(glm::vec3(0.f));
}

// ------------------------------------------------------------------ probes

bool PlayerMovement::IsGrounded() {
    auto* physics = services().get<engine::PhysicsWorld>();
    const auto* c = capsule.get();
    if (!physics || !c) return isGrounded = false;
    const glm::vec3 p = transform().position();
    // The lower end sits 0.1 below one radius, so the capsule reaches 0.1 under the fighter's
    // position: with radius 0.4 the end is at 0.3 and the bottom at -0.1. Standing on the ground
    // therefore counts as an overlap.
    const auto found = physics->overlapCapsule(p + c->centre, p + glm::vec3(0.f, c->radius - 0.1f, 0.f), c->radius,
                                               CollisionLayer.mask, engine::QueryTriggers::Ignore);
    return isGrounded = !found.empty();
}

bool PlayerMovement::WallInFront() {
    auto* physics = services().get<engine::PhysicsWorld>();
    const auto* c = capsule.get();
    if (!physics || !c) return false;
    // Raised so that the sphere clears the floor by 0.1, as ground and walls share CollisionLayer.
    // The input is subtracted to match the reversed axes of the walking velocity; with no input
    // the probe stays over the fighter.
    const glm::vec3 probe = transform().position() + glm::vec3(0.f, c->radius + 0.1f, 0.f) -
                            glm::vec3(inputDirection.x, 0.f, inputDirection.y) * lookAheadDistance;
    return !physics->overlapSphere(probe, c->radius, CollisionLayer.mask, engine::QueryTriggers::Ignore).empty();
}

bool PlayerMovement::PlayerInsideCamViewArea() {
    const engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return true;
    const engine::Frustum view = cam->frustum(cam->screen().aspect());
    frustrumPlanes = view.planes();
    const float edge = capsule ? capsule->radius : 0.5f;
    // The box is shifted along x by the sign of currentDirection, so the answer depends on the
    // facing: turning round at the edge can bring it back into view.
    const engine::BoxBounds box{transform().position() + glm::vec3(facingSign(currentDirection), 0.f, 0.f),
                                glm::vec3(edge * 0.5f)};
    return view.intersectsBox(box);
}

}  // namespace game
