#pragma once
// A character moved by the game rather than by forces: a capsule standing along its object's
// y axis that is swept through the physics world. A move goes as far as the way is free and
// slides along what it meets; it climbs ledges up to `stepOffset` high and walks down them
// again; it stands on surfaces no steeper than `slopeLimit`. It is not a body: nothing pushes
// it, and it pushes nothing.
//
// It sweeps against the solid colliders of the layers its object's layer collides with
// (triggers never block it) and ignores colliders on its own object and below it, so that the
// object may also carry a CapsuleCollider for triggers to notice it.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/PhysicsQuery.h"

namespace engine {

class PhysicsWorld;

class CharacterController : public Component {
public:
    float radius = 0.4f;
    float height = 1.8f;    // caps included
    glm::vec3 centre{0.f};  // of the capsule, in the object's frame
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;   // degrees
    float skinWidth = 0.02f;   // kept between the capsule and what it touches
    LayerMask collisionMask = kDefaultQueryMask;

    // What the last move touched.
    enum Touch : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

    // Moves the object by `motion` (metres, world axes) as far as the way allows. Returns the
    // touch flags of this move.
    std::uint8_t move(const glm::vec3& motion);

    bool isGrounded() const { return (touched_ & Below) != 0; }
    std::uint8_t touched() const { return touched_; }

    static void describe(Describe<CharacterController>& d);

private:
    struct Sweep;
    Sweep sweep(PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& direction, float distance) const;
    glm::vec3 slide(PhysicsWorld& physics, glm::vec3 position, glm::vec3 motion, bool flattenNormals);

    std::uint8_t touched_ = None;
};

}  // namespace engine
