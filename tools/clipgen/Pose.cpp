/*
 * Turns an authored pose into one local rotation per bone. plain() converts the angles and folds
 * Root, Lift and Hips to lower the body; solveLimb() then overwrites the limbs that have goals
 * with a two-bone solution. That order matters, because the solver reads the hips and spine
 * already stored in the rotations to find where a limb starts. Blending and mirroring work on the
 * authored pose where they can, so that goals stay goals.
 */
#include "tools/clipgen/Pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace clipgen {
namespace {

const glm::vec3 kXAxis{1.f, 0.f, 0.f}, kYAxis{0.f, 1.f, 0.f}, kZAxis{0.f, 0.f, 1.f};

glm::quat rotX(float radians) { return glm::angleAxis(radians, kXAxis); }

// The lengths have to equal the offsets of the lower and end bones in the skeleton table, or the
// solved end misses its target; both use the same constants.
struct LimbBones {
    Bone upper, lower, end;
    float upperLength, lowerLength;
    bool isLeg;
};

// Rows stand in the order of the Limb values, which index the table directly. Limb::Count is not a
// valid argument.
const LimbBones& limbBones(Limb l) {
    static const std::array<LimbBones, kLimbCount> table{{
        {Bone::UpperArmL, Bone::LowerArmL, Bone::HandL, kUpperArm, kForearm, false},
        {Bone::UpperArmR, Bone::LowerArmR, Bone::HandR, kUpperArm, kForearm, false},
        {Bone::UpperLegL, Bone::LowerLegL, Bone::FootL, kThigh, kShin, true},
        {Bone::UpperLegR, Bone::LowerLegR, Bone::FootR, kThigh, kShin, true},
    }};
    return table[static_cast<std::size_t>(l)];
}

// Multiplies each ancestor in from the left while walking up, giving root · … · parent · bone.
glm::quat worldRotation(const BoneRotations& r, Bone bone) {
    glm::quat q = r[index(bone)];
    for (Bone p = info(bone).parent; p != Bone::Count; p = info(p).parent) q = r[index(p)] * q;
    return q;
}

// Identity for the top bone. A wanted model-space rotation becomes a local one as
// inverse(parentWorld) · wanted.
glm::quat parentWorld(const BoneRotations& r, Bone bone) {
    const Bone p = info(bone).parent;
    return p == Bone::Count ? glm::quat(1.f, 0.f, 0.f, 0.f) : worldRotation(r, p);
}

// Removes the part of v along axis, which must have unit length: (1, 2, 0) against the y axis
// leaves (1, 0, 0).
glm::vec3 perpendicular(const glm::vec3& v, const glm::vec3& axis) { return v - glm::dot(v, axis) * axis; }

// A bone frame whose local −y runs along `along` and whose bending side (local +z for an
// arm, −z for a leg) faces `bendTowards`.
glm::quat frame(const glm::vec3& along, const glm::vec3& bendTowards, bool isLeg) {
    const glm::vec3 y = -glm::normalize(along);
    glm::vec3 z = perpendicular(bendTowards, y);
    z = glm::length(z) > 1e-5f ? glm::normalize(z) : glm::normalize(perpendicular(kZAxis + glm::vec3(0.f, 0.f, 1e-3f), y));
    // A knee pushed forward leaves the ankle behind the thigh's line, so a leg bends towards −z
    // and its +z keeps facing ahead.
    if (isLeg) z = -z;
    const glm::vec3 x = glm::cross(y, z);
    return glm::quat_cast(glm::mat3(x, y, z));
}

// Needs the ancestors of the limb's upper bone to be final in r. It replaces the upper and lower
// rotations, and a leg's foot as well; a hand keeps its authored local angles and turns with the
// forearm.
void solveLimb(BoneRotations& r, Limb limb, const Goal& goal, const Pose& pose) {
    const LimbBones& b = limbBones(limb);
    const glm::vec3 root = bonePosition(r, b.upper);
    glm::vec3 toTarget = goal.target - root;
    // One millimetre short of straight, so the elbow or knee keeps a slight bend and its side
    // stays defined.
    const float reach = b.upperLength + b.lowerLength - 1e-3f;
    float d = glm::length(toTarget);
    if (d < 1e-4f) toTarget = glm::vec3(0.f, -1.f, 0.f), d = 1e-4f;
    const glm::vec3 u = toTarget / d;
    // An arm works between 0.05 and 0.549. A target 1 m away is therefore only pointed at, and the
    // hand stops 0.549 along the way.
    d = std::clamp(d, std::abs(b.upperLength - b.lowerLength) + 0.02f, reach);

    // The usual pole: knees forward with the hips, elbows down, back and out.
    glm::vec3 pole = goal.pole;
    if (glm::length(pole) < 1e-5f) {
        const glm::vec3 hipsForward = worldRotation(r, Bone::Hips) * kZAxis;
        const float side = (limb == Limb::ArmL || limb == Limb::LegL) ? -1.f : 1.f;
        // The leg's pole turns with the hips, but its sideways part and the whole arm pole are
        // fixed in model axes.
        pole = b.isLeg ? hipsForward + glm::vec3(side * 0.15f, 0.f, 0.f) : glm::vec3(side * 0.6f, -1.f, -0.5f);
    }
    glm::vec3 n = perpendicular(pole, u);
    n = glm::length(n) > 1e-5f ? glm::normalize(n) : glm::normalize(perpendicular(kZAxis, u) + glm::vec3(1e-3f));

    const float a = b.upperLength, c = b.lowerLength;
    // Law of cosines for the angle at the shoulder or hip. An arm with d = 0.4 gives (0.0841 +
    // 0.16 − 0.0676) / 0.232 ≈ 0.76, so alpha is about 40 degrees. The clamp keeps rounding from
    // pushing acos out of its range.
    const float cosAlpha = std::clamp((a * a + d * d - c * c) / (2.f * a * d), -1.f, 1.f);
    const float alpha = std::acos(cosAlpha);
    const glm::vec3 elbow = root + a * (std::cos(alpha) * u + std::sin(alpha) * n);
    const glm::vec3 end = root + d * u;

    // Upper bone: along shoulder→elbow, bending towards the end.
    const glm::quat upperWorld = frame(elbow - root, end - elbow, b.isLeg);
    r[index(b.upper)] = glm::inverse(parentWorld(r, b.upper)) * upperWorld;
    // Lower bone: along elbow→end, hinged about the upper bone's x axis.
    const glm::vec3 hinge = upperWorld * kXAxis;
    const glm::vec3 y = -glm::normalize(end - elbow);
    // Built from the upper bone's x axis, so the joint turns like a hinge without twisting the
    // lower bone.
    const glm::vec3 z = glm::cross(hinge, y);
    const glm::quat lowerWorld = glm::quat_cast(glm::mat3(glm::normalize(glm::cross(y, z)), y, glm::normalize(z)));
    r[index(b.lower)] = glm::inverse(upperWorld) * lowerWorld;

    if (b.isLeg) {
        // The foot flat on the floor, turned with the hips, plus its own authored angles.
        const glm::vec3 hipsForward = worldRotation(r, Bone::Hips) * kZAxis;
        const glm::vec3 e = glm::radians(pose[b.end]);
        // Zero when the hips face +z, 90 degrees when they face +x. Only this heading is taken
        // from the hips, so a leaning body does not tip the foot.
        const float yaw = std::atan2(hipsForward.x, hipsForward.z) + e.y;
        const glm::quat footWorld = glm::angleAxis(yaw, kYAxis) * rotX(e.x) * glm::angleAxis(e.z, kZAxis);
        r[index(b.end)] = glm::inverse(lowerWorld) * footWorld;
    }
}

// Ignores the goals. Angles authored for Root and Lift are overwritten below.
BoneRotations plain(const Pose& pose) {
    BoneRotations r;
    for (std::size_t i = 0; i < kBoneCount; ++i) r[i] = fromEuler(pose.euler[i]);
    // The hips go down by 2·s·(1 − cos a) with Root a, Lift −2a, Hips a.
    const float c = std::clamp(1.f - pose.drop / (2.f * kLiftSegment), -1.f, 1.f);
    // A drop of 0.1 gives c = 1 − 0.1 / 0.85 ≈ 0.882 and a ≈ 28 degrees. A negative drop clamps to
    // a = 0, so the hips cannot be raised this way.
    const float a = std::acos(c);
    // The tilt stands to the left of the fold, so it tips the already lowered body as a whole
    // about the pivot.
    r[index(Bone::Root)] = fromEuler(pose.tilt) * rotX(a);
    r[index(Bone::Lift)] = rotX(-2.f * a);
    r[index(Bone::Hips)] = rotX(a) * fromEuler(pose[Bone::Hips]);
    return r;
}

// Angles are mixed number by number: 170 and −170 meet at 0, not at 180. A limb with a goal on one
// side only ends up without one.
Pose blendParameters(const Pose& a, const Pose& b, float u) {
    Pose out;
    for (std::size_t i = 0; i < kBoneCount; ++i) out.euler[i] = glm::mix(a.euler[i], b.euler[i], u);
    out.drop = glm::mix(a.drop, b.drop, u);
    out.tilt = glm::mix(a.tilt, b.tilt, u);
    for (std::size_t l = 0; l < kLimbCount; ++l)
        if (a.goals[l] && b.goals[l])
            out.goals[l] = Goal{glm::mix(a.goals[l]->target, b.goals[l]->target, u),
                                glm::mix(a.goals[l]->pole, b.goals[l]->pole, u)};
    return out;
}

}  // namespace

// The rightmost factor acts first: z, then x, then y.
glm::quat fromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, kYAxis) * glm::angleAxis(r.x, kXAxis) * glm::angleAxis(r.z, kZAxis);
}

// Collects the chain up to the top, then walks it back down. The position is taken before the
// bone's own rotation is applied, so that rotation does not affect the result.
glm::vec3 bonePosition(const BoneRotations& r, Bone bone) {
    std::array<Bone, kBoneCount> chain{};
    std::size_t n = 0;
    for (Bone b = bone; b != Bone::Count; b = info(b).parent) chain[n++] = b;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    for (std::size_t i = n; i-- > 0;) {
        position += rotation * info(chain[i]).offset;
        rotation = rotation * r[index(chain[i])];
    }
    return position;
}

BoneRotations resolve(const Pose& pose) {
    BoneRotations r = plain(pose);
    // Legs first: they do not move the arms, but the arms' usual poles use the hips.
    for (Limb l : {Limb::LegL, Limb::LegR, Limb::ArmL, Limb::ArmR})
        if (const auto& g = pose.goal(l)) solveLimb(r, l, *g, pose);
    return r;
}

BoneRotations resolveBlend(const Pose& a, const Pose& b, float u) {
    BoneRotations r = resolve(blendParameters(a, b, u));
    bool mixed = false;
    for (std::size_t l = 0; l < kLimbCount; ++l) mixed |= static_cast<bool>(a.goals[l]) != static_cast<bool>(b.goals[l]);
    if (!mixed) return r;
    // The blended pose has no goal for a mixed limb, so its bones are replaced by a slerp between
    // the two fully solved poses, which meets either pose at its end of the blend.
    const BoneRotations ra = resolve(a), rb = resolve(b);
    for (std::size_t l = 0; l < kLimbCount; ++l) {
        if (static_cast<bool>(a.goals[l]) == static_cast<bool>(b.goals[l])) continue;
        const LimbBones& bones = limbBones(static_cast<Limb>(l));
        for (Bone bone : {bones.upper, bones.lower, bones.end})
            r[index(bone)] = glm::slerp(ra[index(bone)], rb[index(bone)], u);
    }
    return r;
}

// Reflection across x = 0 keeps turns about x and negates those about y and z. Bones on the centre
// line are only flipped; paired ones also change sides.
Pose mirrored(const Pose& pose) {
    auto flip = [](const glm::vec3& e) { return glm::vec3(e.x, -e.y, -e.z); };
    auto flipPoint = [](const glm::vec3& p) { return glm::vec3(-p.x, p.y, p.z); };
    Pose out = pose;
    for (std::size_t i = 0; i < kBoneCount; ++i) out.euler[i] = flip(pose.euler[i]);
    const std::pair<Bone, Bone> pairs[] = {
        {Bone::UpperArmL, Bone::UpperArmR}, {Bone::LowerArmL, Bone::LowerArmR}, {Bone::HandL, Bone::HandR},
        {Bone::UpperLegL, Bone::UpperLegR}, {Bone::LowerLegL, Bone::LowerLegR}, {Bone::FootL, Bone::FootR}};
    for (auto [l, r] : pairs) std::swap(out[l], out[r]);
    out.tilt = flip(pose.tilt);
    auto flipGoal = [&](const std::optional<Goal>& g) {
        return g ? std::optional(Goal{flipPoint(g->target), flipPoint(g->pole)}) : std::nullopt;
    };
    // Reads from pose and not from out, so the first assignment cannot spoil the second.
    out.goal(Limb::ArmL) = flipGoal(pose.goal(Limb::ArmR));
    out.goal(Limb::ArmR) = flipGoal(pose.goal(Limb::ArmL));
    out.goal(Limb::LegL) = flipGoal(pose.goal(Limb::LegR));
    out.goal(Limb::LegR) = flipGoal(pose.goal(Limb::LegL));
    return out;
}

}  // namespace clipgen
