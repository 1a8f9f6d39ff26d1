/*
 * Gives a capsule collider its scaled geometry, as a radius and half the straight segment between
 * the caps, and checks its fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Describe.h"

namespace engine {

ColliderGeometry CapsuleCollider::geometry(const glm::vec3& scale) const {
    ColliderGeometry g;
    g.kind = ShapeKind::Capsule;
    const float r = std::abs(radius) * std::max(scale.x, scale.z);
    g.radius = std::isfinite(r) ? std::max(r, ColliderGeometry::kMinExtent) : ColliderGeometry::kMinExtent;
    const float halfHeight = std::abs(height) * scale.y * 0.5f;
    // Uses the radius after its lower limit: height 2 and radius 0.5 at scale 1 give 1 - 0.5 =
    // 0.5, and height 0.6 would give -0.2, which becomes 0, a sphere.
    g.halfSegment = std::isfinite(halfHeight) ? std::max(halfHeight - g.radius, 0.f) : 0.f;
    g.offset = centre * scale;
    return g;
}

std::string CapsuleCollider::fieldProblem() const {
    if (!(radius > 0.f) || !std::isfinite(radius)) return fmt::format("radius must be above 0 (got {})", radius);
    // Zero is allowed here, unlike for the radius, because geometry() turns it into a sphere.
    if (!(height >= 0.f) || !std::isfinite(height)) return fmt::format("height must be 0 or more (got {})", height);
    return {};
}

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    d.base<Collider>().field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

}  // namespace engine
