#pragma once
// The one skeleton every fighter shares. The model faces +z, y is up and the fighter's right
// hand is on +x. Limb bones hang along their local −y in the rest pose, so a rotation about x
// swings a limb forwards (negative) or backwards (positive).
//
// Root and Lift carry no parts: Root is the pivot near the floor about which a falling
// fighter tips over, and Root/Lift/Hips together lower the hips without bones that move (the
// clips only turn bones): Root turns by a, Lift by −2a and Hips by a, which leaves the hips
// upright and (2 · kLiftSegment) · (1 − cos a) lower.
#include <array>
#include <string_view>

#include <glm/glm.hpp>

namespace clipgen {

enum class Bone {
    Root, Lift, Hips, Spine, Chest, Neck, Head,
    UpperArmL, LowerArmL, HandL, UpperArmR, LowerArmR, HandR,
    UpperLegL, LowerLegL, FootL, UpperLegR, LowerLegR, FootR,
    Count
};

inline constexpr std::size_t kBoneCount = static_cast<std::size_t>(Bone::Count);

struct BoneInfo {
    Bone bone;
    std::string_view name;
    Bone parent;          // Bone::Count for the skeleton's top
    glm::vec3 offset;     // from the parent's origin in the rest pose, metres
};

const std::array<BoneInfo, kBoneCount>& bones();
const BoneInfo& info(Bone bone);
inline std::size_t index(Bone bone) { return static_cast<std::size_t>(bone); }

inline constexpr float kLiftSegment = 0.425f;  // Root→Lift and Lift→Hips
inline constexpr float kThigh = 0.43f;
inline constexpr float kShin = 0.42f;
inline constexpr float kUpperArm = 0.29f;
inline constexpr float kForearm = 0.26f;

}  // namespace clipgen
