#pragma once
// The key-framed tracks of a clip: rotations of one bone, and the position of the root.
// Keys are in time order; sampling before the first key or after the last holds the end key.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Codec.h"

namespace engine {

// "slerp": spherical interpolation between the keys' rotations (the shorter way round).
// "linear": the keys' Euler angles are interpolated one by one, which can turn more than
// half a circle between two keys (a spin from 0 to 360 degrees); needs Euler keys.
enum class RotationInterpolation { Slerp, Linear };

template <>
struct EnumNames<RotationInterpolation> {
    static constexpr std::string_view typeName = "rotation interpolation";
    static constexpr std::array<std::string_view, 2> names{"slerp", "linear"};
};

struct BoneTrack {
    std::string bone;  // a name (searched below the animator's object) or a path "Hips/Spine"
    RotationInterpolation interpolation = RotationInterpolation::Slerp;
    std::vector<float> times;
    std::vector<glm::quat> rotations;
    std::vector<glm::vec3> eulers;  // degrees; filled for linear tracks only

    glm::quat sample(float time) const;
};

struct PositionTrack {
    std::vector<float> times;
    std::vector<glm::vec3> positions;

    bool empty() const { return times.empty(); }
    glm::vec3 sample(float time) const;  // linear; zero for an empty track
};

}  // namespace engine
