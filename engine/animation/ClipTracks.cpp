/*
 * Samples keyed rotations and positions at a given time. locate turns the time into two key
 * indices and a weight, and both sample functions blend the values at those indices. Times must be
 * sorted, and locate reads the first and last key, so a BoneTrack needs at least one key.
 */
#include "engine/animation/ClipTracks.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Segment {
    std::size_t from;
    std::size_t to;
    float weight;
};

// The pair of keys around `time` and how far between them it lies.
Segment locate(const std::vector<float>& times, float time) {
    if (time <= times.front()) return {0, 0, 0.f};
    if (time >= times.back()) return {times.size() - 1, times.size() - 1, 0.f};
    // upper_bound gives the first key later than time, so t1 exceeds t0 and the division is never
    // by zero, even with duplicate key times. Keys 0, 1, 3 at time 2 give next = 2 and weight 0.5.
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const float t0 = times[next - 1], t1 = times[next];
    return {next - 1, next, (time - t0) / (t1 - t0)};
}

}  // namespace

glm::quat BoneTrack::sample(float time) const {
    const Segment s = locate(times, time);
    if (s.from == s.to) return rotations[s.from];
    if (interpolation == RotationInterpolation::Linear)
        return Transform::fromEuler(glm::mix(eulers[s.from], eulers[s.to], s.weight));
    return glm::slerp(rotations[s.from], rotations[s.to], s.weight);
}

glm::vec3 PositionTrack::sample(float time) const {
    if (times.empty()) return glm::vec3(0.f);
    const Segment s = locate(times, time);
    return glm::mix(positions[s.from], positions[s.to], s.weight);
}

}  // namespace engine
