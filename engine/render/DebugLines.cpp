/*
 * Breaks boxes and capsules down into single segments, which line() appends as vertex pairs to the
 * list for the requested depth mode. Nothing here touches the GPU.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

void DebugLines::box(const glm::vec3& centre, const glm::vec3& halfSize, const glm::quat& rotation,
                     const glm::vec4& colour, Depth depth) {
    std::array<glm::vec3, 8> corner;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side on x, y and z: corner 5 (binary 101) is (+, -, +).
        // Joining only from a clear bit to a set one, below, yields each edge once.
        const glm::vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        corner[static_cast<std::size_t>(i)] = centre + rotation * (sign * halfSize);
    }
    // Corners that differ in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) line(corner[static_cast<std::size_t>(i)], corner[static_cast<std::size_t>(i | bit)], colour, depth);
}

// bottom is the lowest point of the capsule and height includes both domes.
void DebugLines::capsule(const glm::vec3& bottom, float radius, float height, const glm::vec4& colour,
                         Depth depth) {
    constexpr int kSegments = 16;
    // Radius 0.5 and height 2 leave a straight part of 1, with ring centres 0.5 and 1.5 above
    // bottom. A height below twice the radius gives a sphere, taller than asked.
    const float straight = std::max(0.f, height - 2.f * radius);
    const glm::vec3 low = bottom + glm::vec3(0.f, radius, 0.f);
    const glm::vec3 high = low + glm::vec3(0.f, straight, 0.f);
    const auto around = [&](int i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
        return glm::vec3(std::cos(a) * radius, 0.f, std::sin(a) * radius);
    };
    for (int i = 0; i < kSegments; ++i) {
        line(low + around(i), low + around(i + 1), colour, depth);
        line(high + around(i), high + around(i + 1), colour, depth);
    }
    // Steps of 4 out of 16 place the uprights a quarter turn apart.
    for (int i = 0; i < kSegments; i += kSegments / 4) line(low + around(i), high + around(i), colour, depth);
    // The domes as two half circles across each other.
    for (int i = 0; i < kSegments / 2; ++i) {
        // Eight steps of 22.5 degrees run from one side of the ring over the pole to the other.
        const float a0 = glm::pi<float>() * static_cast<float>(i) / (kSegments / 2);
        const float a1 = glm::pi<float>() * static_cast<float>(i + 1) / (kSegments / 2);
        // Side 0 gives the arc in the x-y plane, a quarter turn the one in the z-y plane.
        for (const float side : {0.f, glm::half_pi<float>()}) {
            const glm::vec3 across(std::cos(side), 0.f, std::sin(side));
            line(high + radius * (std::cos(a0) * across + glm::vec3(0.f, std::sin(a0), 0.f)),
                 high + radius * (std::cos(a1) * across + glm::vec3(0.f, std::sin(a1), 0.f)), colour, depth);
            line(low + radius * (std::cos(a0) * across - glm::vec3(0.f, std::sin(a0), 0.f)),
                 low + radius * (std::cos(a1) * across - glm::vec3(0.f, std::sin(a1), 0.f)), colour, depth);
        }
    }
}

}  // namespace engine
