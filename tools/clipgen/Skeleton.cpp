/*
 * Holds the rest pose of the skeleton as one constant table and looks bones up in it by their enum
 * value. Other code walks it upwards through the parent links or scans it for children.
 */
#include "tools/clipgen/Skeleton.h"

namespace clipgen {

// Rows must stay in the order of the Bone values, since info() uses the value as the row number.
// Each offset is measured from the parent, so the hips' height is the sum 0.10 + 0.425 + 0.425.
const std::array<BoneInfo, kBoneCount>& bones() {
    static const std::array<BoneInfo, kBoneCount> table{{
        {Bone::Root, "Root", Bone::Count, {0.f, 0.10f, 0.f}},
        {Bone::Lift, "Lift", Bone::Root, {0.f, kLiftSegment, 0.f}},
        {Bone::Hips, "Hips", Bone::Lift, {0.f, kLiftSegment, 0.f}},  // 0.95 above the floor
        {Bone::Spine, "Spine", Bone::Hips, {0.f, 0.12f, 0.f}},
        {Bone::Chest, "Chest", Bone::Spine, {0.f, 0.18f, 0.f}},
        {Bone::Neck, "Neck", Bone::Chest, {0.f, 0.25f, 0.f}},
        {Bone::Head, "Head", Bone::Neck, {0.f, 0.08f, 0.f}},
        {Bone::UpperArmL, "UpperArmL", Bone::Chest, {-0.21f, 0.20f, 0.f}},
        {Bone::LowerArmL, "LowerArmL", Bone::UpperArmL, {0.f, -kUpperArm, 0.f}},
        {Bone::HandL, "HandL", Bone::LowerArmL, {0.f, -kForearm, 0.f}},
        {Bone::UpperArmR, "UpperArmR", Bone::Chest, {0.21f, 0.20f, 0.f}},
        {Bone::LowerArmR, "LowerArmR", Bone::UpperArmR, {0.f, -kUpperArm, 0.f}},
        {Bone::HandR, "HandR", Bone::LowerArmR, {0.f, -kForearm, 0.f}},
        {Bone::UpperLegL, "UpperLegL", Bone::Hips, {-0.10f, -0.04f, 0.f}},
        {Bone::LowerLegL, "LowerLegL", Bone::UpperLegL, {0.f, -kThigh, 0.f}},
        {Bone::FootL, "FootL", Bone::LowerLegL, {0.f, -kShin, 0.f}},
        {Bone::UpperLegR, "UpperLegR", Bone::Hips, {0.10f, -0.04f, 0.f}},
        {Bone::LowerLegR, "LowerLegR", Bone::UpperLegR, {0.f, -kThigh, 0.f}},
        {Bone::FootR, "FootR", Bone::LowerLegR, {0.f, -kShin, 0.f}},
    }};
    return table;
}

// Bone::Count marks a missing parent and has no row; callers test for it first.
const BoneInfo& info(Bone bone) { return bones()[index(bone)]; }

}  // namespace clipgen
