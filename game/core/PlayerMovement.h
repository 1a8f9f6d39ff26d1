#pragma once
// Moves the player's fighter: walking along the fight line and in depth, turning to face the
// way it goes, jumping with air control, and landing. It only acts in its movement states;
// attacks, hits and knockdowns belong to the combat component, which may cancel a jump.
//
// Velocities worked out from input events are stored and applied at the next physics step,
// and only while the fighter is in a movement state.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Frustum.h"
#include "game/core/Direction.h"
#include "game/core/InputAction.h"
#include "game/core/LayerMaskField.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"

namespace game {

class PlayerMovement : public engine::Component {
public:
    engine::Ref<UnitAnimator> animator;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<UnitState> playerState;
    engine::Ref<engine::CapsuleCollider> capsule;
    float walkSpeed = 3.f;
    float ZSpeed = 1.5f;
    float JumpForce = 8.f;
    bool AllowAirControl = false;  // carried by the templates; nothing reads it
    bool AllowDepthJumping = false;
    float AirAcceleration = 3.f;
    float AirMaxSpeed = 3.f;
    float rotationSpeed = 15.f;      // radians per second on the ground
    float jumpRotationSpeed = 30.f;  // radians per second in the air
    float lookAheadDistance = 0.2f;
    float landRecoveryTime = 0.1f;
    LayerMaskField CollisionLayer;  // what counts as ground and walls
    std::string jumpUpVoice;
    std::string jumpLandVoice;
    DIRECTION currentDirection = DIRECTION::Right;
    glm::vec2 inputDirection{0.f};
    bool jumpInProgress = false;
    bool isGrounded = false;
    bool isDead = false;
    glm::vec3 fixedVelocity{0.f};
    bool updateVelocity = false;
    std::array<engine::Plane, 6> frustrumPlanes{};
    bool playerInCameraView = true;
    float frustrumDistance = 1.f;  // carried by the templates; nothing reads it
    std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING, UNITSTATE::JUMPKICK,
                                          UNITSTATE::LAND};

    // --- input (subscribed while enabled) ---
    void InputEvent(glm::vec2 dir);
    void InputEventAction(INPUTACTION action);

    void SetVelocity(glm::vec3 velocity);
    void LookToDir(DIRECTION dir);
    void SetDirection(DIRECTION dir);
    void updateDirection() { LookToDir(currentDirection); }
    DIRECTION getCurrentDirection() const { return currentDirection; }
    void CancelJump();
    void setPlayerState(UNITSTATE state);
    void Death();

    // --- probes ---
    bool IsGrounded();
    bool WallInFront();
    bool PlayerInsideCamViewArea();

    engine::Sequence JumpSequence();

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

    static void describe(engine::Describe<PlayerMovement>& d);

private:
    void moveGrounded(glm::vec2 dir);
    void moveAirborne(glm::vec2 dir);
    UNITSTATE state() const;
    bool inMovementState() const;
    // Vertical speed for a velocity set outright: the current one plus one step of gravity.
    float fallingSpeed() const;

    std::uint64_t moveToken_ = 0;
    std::uint64_t actionToken_ = 0;
};

}  // namespace game
