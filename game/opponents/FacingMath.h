#pragma once
// Small vector helpers of the opponents and the camera: fighters stay upright, so turning is a
// yaw about the world's up axis.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// The unit vector along v, or zero for a vector of length 0.00001 or less.
inline glm::vec3 normalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.f);
}

// The upright rotation whose forward axis (+z) points along the horizontal part of `direction`.
inline glm::quat lookAlong(const glm::vec3& direction) {
    if (direction.x == 0.f && direction.z == 0.f) return glm::quat(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0.f, 1.f, 0.f));
}

// `current` turned towards `target` about the up axis by at most `maxRadians`.
inline glm::vec3 rotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians) {
    const float from = std::atan2(current.x, current.z);
    const float to = std::atan2(target.x, target.z);
    float delta = std::remainder(to - from, glm::two_pi<float>());  // (-pi, pi]
    delta = std::clamp(delta, -std::max(maxRadians, 0.f), std::max(maxRadians, 0.f));
    const float yaw = from + delta;
    return {std::sin(yaw), 0.f, std::cos(yaw)};
}

}  // namespace game
