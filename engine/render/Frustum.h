#pragma once
// The six planes of a view volume, facing inwards, taken from a view-projection matrix whose
// clip depth runs from -1 to 1.
#include <array>

#include <glm/glm.hpp>

#include "engine/render/BoxBounds.h"

namespace engine {

struct Plane {
    glm::vec3 normal{0.f, 1.f, 0.f};  // unit length, towards the inside
    float distance = 0.f;             // dot(normal, p) + distance >= 0 inside
    float signedDistance(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
};

class Frustum {
public:
    enum Side { Left, Right, Bottom, Top, Near, Far };

    explicit Frustum(const glm::mat4& viewProjection);

    const std::array<Plane, 6>& planes() const { return planes_; }
    const Plane& plane(Side side) const { return planes_[side]; }
    bool containsPoint(const glm::vec3& p) const;
    // Conservative: a box that straddles a corner outside the volume may still count as visible.
    bool intersectsBox(const BoxBounds& box) const;
    bool intersectsSphere(const glm::vec3& center, float radius) const;

private:
    std::array<Plane, 6> planes_;
};

}  // namespace engine
