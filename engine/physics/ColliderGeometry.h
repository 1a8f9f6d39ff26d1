#pragma once
// The shape a collider stands for, in its object's frame with the object's scale applied:
// what the physics world builds its Bullet shape from, and what bounds are computed from.
// Two geometries compare equal when the same Bullet shape would be built from them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule };

struct ColliderGeometry {
    // Extents below this are raised to it: Bullet cannot work with empty shapes.
    static constexpr float kMinExtent = 1e-3f;

    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere and capsule
    float halfSegment = 0.f;      // capsule: half the distance between the centres of its caps (along y)
    glm::vec3 offset{0.f};        // the shape's centre in the object's frame

    bool operator==(const ColliderGeometry&) const = default;

    // The world box around the shape when its object stands at `position` with `rotation`.
    Bounds worldBounds(const glm::vec3& position, const glm::quat& rotation) const;
};

}  // namespace engine
