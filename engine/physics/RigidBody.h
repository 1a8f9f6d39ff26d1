#pragma once
// A body that moves its object by physics. Its shape is made of the solid colliders on the
// same object (a body without any still falls, as a point). After each physics step the
// object's world position and rotation are those of the body; a position or rotation that game
// code sets on the object is taken as a teleport at the start of the next step.
//
// - Dynamic (the default): moved by gravity, contacts and the velocity the game sets. Its
//   centre of mass is the object's origin.
// - Kinematic: moved only by the game (movePosition, or its velocity), pushing dynamic bodies
//   out of its way and never pushed back.
// - freezeRotation: contacts never turn it (fighters stay upright); the game still may.
// - drag: velocity decays as v · e^(−drag · t); 0 keeps it.
//
// Bodies never fall asleep: fighters are always in play, and a body that sleeps would ignore
// a velocity set on it until something woke it.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodySlot;
}

class RigidBody : public Component {
public:
    float mass = 1.f;  // kilograms; above 0 for a dynamic body
    bool useGravity = true;
    bool kinematic = false;
    bool freezeRotation = false;
    float drag = 0.f;

    ~RigidBody() override;

    // World velocity in metres per second. Set while the body is out of the simulation, it is
    // kept until it joins. For a kinematic body the velocity is what it moves by each step.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    bool isKinematic() const { return kinematic; }
    void setKinematic(bool on) { kinematic = on; }
    void setUseGravity(bool on) { useGravity = on; }
    // Moves the body to `position` in the next step: a kinematic body sweeps there (pushing
    // what is in the way); a dynamic body is placed there, keeping its velocity.
    void movePosition(const glm::vec3& position) { moveTarget_ = position; }
    // Whether the body is in the physics world now.
    bool inSimulation() const { return slot_ != nullptr; }

    static void describe(Describe<RigidBody>& d);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    detail::BodySlot* slot_ = nullptr;
    PhysicsWorld* system_ = nullptr;
    glm::vec3 velocity_{0.f};
    std::optional<glm::vec3> moveTarget_;
};

}  // namespace engine
