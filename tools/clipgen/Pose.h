#pragma once
// One pose of the skeleton as it is authored: an Euler rotation per bone (degrees, applied in
// the data files' y·x·z order), the lowering of the hips, a tilt of the whole body about the
// floor pivot, and optional goals for the hands and feet: a limb with a goal is bent so that
// its end reaches the goal, its elbow or knee turned towards the goal's pole.
#include <array>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tools/clipgen/Skeleton.h"

namespace clipgen {

struct Goal {
    glm::vec3 target{0.f};  // wrist or ankle, model space
    glm::vec3 pole{0.f};    // where the elbow or knee points; zero = the limb's usual way
};

enum class Limb { ArmL, ArmR, LegL, LegR, Count };
inline constexpr std::size_t kLimbCount = 4;

struct Pose {
    std::array<glm::vec3, kBoneCount> euler{};  // Root and Lift are made from drop and tilt
    float drop = 0.f;                           // metres the hips are lowered
    glm::vec3 tilt{0.f};                        // degrees about the floor pivot (x < 0: falls back)
    std::array<std::optional<Goal>, kLimbCount> goals{};

    glm::vec3& operator[](Bone b) { return euler[index(b)]; }
    const glm::vec3& operator[](Bone b) const { return euler[index(b)]; }
    std::optional<Goal>& goal(Limb l) { return goals[static_cast<std::size_t>(l)]; }
    const std::optional<Goal>& goal(Limb l) const { return goals[static_cast<std::size_t>(l)]; }
    // Plants or places the end of a limb (with the limb's usual pole).
    Pose& at(Limb l, const glm::vec3& target, const glm::vec3& pole = glm::vec3(0.f)) {
        goal(l) = Goal{target, pole};
        return *this;
    }
    Pose& free(Limb l) {
        goal(l).reset();
        return *this;
    }
};

using BoneRotations = std::array<glm::quat, kBoneCount>;

// The data files' Euler convention.
glm::quat fromEuler(const glm::vec3& degrees);

// Every bone's local rotation for the pose, limbs solved for their goals.
BoneRotations resolve(const Pose& pose);

// The model-space position of a bone's origin for a set of rotations.
glm::vec3 bonePosition(const BoneRotations& rotations, Bone bone);

// Blends two authored poses by u (0 … 1): goals blend when both poses have them; a limb with
// a goal on one side only is blended as rotations.
BoneRotations resolveBlend(const Pose& a, const Pose& b, float u);

// The same pose for the other side: left and right swapped and mirrored across x = 0.
Pose mirrored(const Pose& pose);

}  // namespace clipgen
