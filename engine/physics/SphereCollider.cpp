/*
 * Turns a sphere's fields and a scale into collision geometry, and reports a radius that cannot be
 * used.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Describe.h"

namespace engine {

ColliderGeometry SphereCollider::geometry(const glm::vec3& scale) const {
    ColliderGeometry g;
    g.kind = ShapeKind::Sphere;
    // Radius 0.5 under scale (1, 3, 2) gives 1.5.
    const float r = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    // The finite test is needed because std::max(r, ...) would return a NaN r unchanged.
    g.radius = std::isfinite(r) ? std::max(r, ColliderGeometry::kMinExtent) : ColliderGeometry::kMinExtent;
    g.offset = centre * scale;
    return g;
}

std::string SphereCollider::fieldProblem() const {
    if (!(radius > 0.f) || !std::isfinite(radius)) return fmt::format("radius must be above 0 (got {})", radius);
    return {};
}

void SphereCollider::describe(Describe<SphereCollider>& d) {
    d.base<Collider>().field("radius", &SphereCollider::radius);
}

}  // namespace engine
