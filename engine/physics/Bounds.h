/*
 * Holds a box as its two opposite corners and derives the rest from them; the tests assume min <=
 * max on each axis.
 */
#pragma once
// An axis-aligned box in world space, as colliders report their extent.
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};

    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 halfExtents() const { return (max - min) * 0.5f; }
    bool contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
    // Boxes that merely touch count as intersecting, since the comparisons include equality.
    bool intersects(const Bounds& o) const {
        return min.x <= o.max.x && min.y <= o.max.y && min.z <= o.max.z && o.min.x <= max.x && o.min.y <= max.y &&
               o.min.z <= max.z;
    }
};

}  // namespace engine
