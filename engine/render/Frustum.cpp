/*
 * Turns a matrix into six inward planes and tests shapes against them one by one, rejecting a
 * shape as soon as it lies wholly behind one plane.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix combine into the clip planes (Gribb and Hartmann).
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Clip space keeps -w <= x <= w, so w + x >= 0 gives the left plane. The order must match the
    // Side enum, which indexes planes_.
    const std::array<glm::vec4, 6> raw{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const glm::vec3 n(raw[i]);
        const float length = glm::length(n);
        // Unit normals make signedDistance a true distance, comparable with a radius; a zero
        // normal is left undivided.
        planes_[i].normal = length > 0.f ? n / length : n;
        planes_[i].distance = length > 0.f ? raw[i].w / length : raw[i].w;
    }
}

bool Frustum::containsPoint(const glm::vec3& p) const {
    for (const Plane& plane : planes_)
        if (plane.signedDistance(p) < 0.f) return false;
    return true;
}

bool Frustum::intersectsBox(const BoxBounds& box) const {
    for (const Plane& plane : planes_) {
        // The box's half-size along the normal: extents (1, 2, 3) against (0, 1, 0) reach 2, so a
        // centre at -1.5 passes and one at -2.5 fails.
        const float reach = glm::dot(box.extents, glm::abs(plane.normal));
        if (plane.signedDistance(box.center) < -reach) return false;
    }
    return true;
}

bool Frustum::intersectsSphere(const glm::vec3& center, float radius) const {
    for (const Plane& plane : planes_)
        if (plane.signedDistance(center) < -radius) return false;
    return true;
}

}  // namespace engine
