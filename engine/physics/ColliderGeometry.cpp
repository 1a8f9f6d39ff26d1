#include "engine/physics/ColliderGeometry.h"

#include <cmath>

namespace engine {

Bounds ColliderGeometry::worldBounds(const glm::vec3& position, const glm::quat& rotation) const {
    const glm::vec3 centre = position + rotation * offset;
    glm::vec3 extent(0.f);
    if (kind == ShapeKind::Box) {
        // The extent of a rotated box along each world axis: |R| · h.
        const glm::mat3 r = glm::mat3_cast(rotation);
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < 3; ++i) extent[axis] += std::abs(r[i][axis]) * halfExtents[i];
    } else {
        // A capsule is a swept sphere: its segment's extent plus the radius on every axis.
        const glm::vec3 segment = rotation * glm::vec3(0.f, halfSegment, 0.f);
        extent = glm::abs(segment) + glm::vec3(radius);
    }
    return {centre - extent, centre + extent};
}

}  // namespace engine
