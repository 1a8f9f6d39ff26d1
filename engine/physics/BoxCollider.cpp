/*
 * Gives a box collider its scaled geometry and checks its size field.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Describe.h"

namespace engine {

ColliderGeometry BoxCollider::geometry(const glm::vec3& scale) const {
    ColliderGeometry g;
    g.kind = ShapeKind::Box;
    for (int i = 0; i < 3; ++i) {
        const float half = std::abs(size[i] * scale[i]) * 0.5f;
        // The finite test comes first because std::max(NaN, kMinExtent) would return NaN. A size
        // of 3 at scale 2 gives a half extent of 3; a scale of 0 gives kMinExtent.
        g.halfExtents[i] = std::isfinite(half) ? std::max(half, ColliderGeometry::kMinExtent) : ColliderGeometry::kMinExtent;
    }
    g.offset = centre * scale;
    return g;
}

std::string BoxCollider::fieldProblem() const {
    // Written as !(size > 0) so that NaN is rejected too.
    for (int i = 0; i < 3; ++i)
        if (!(size[i] > 0.f) || !std::isfinite(size[i]))
            return fmt::format("size must be above 0 on every axis (got {}, {}, {})", size.x, size.y, size.z);
    return {};
}

void BoxCollider::describe(Describe<BoxCollider>& d) { d.base<Collider>().field("size", &BoxCollider::size); }

}  // namespace engine
