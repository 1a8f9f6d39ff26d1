#pragma once
// An axis-aligned box in world space, as a centre and half sizes.
#include <glm/glm.hpp>

namespace engine {

struct BoxBounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};  // half the size along each axis

    static BoxBounds fromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }

    // The box around this one after an affine transform.
    BoxBounds transformed(const glm::mat4& m) const {
        const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.f));
        const glm::mat3 a(m);
        const glm::vec3 e = glm::abs(a[0]) * extents.x + glm::abs(a[1]) * extents.y + glm::abs(a[2]) * extents.z;
        return {c, e};
    }
};

}  // namespace engine
