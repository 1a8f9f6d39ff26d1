/*
 * Builds the JSON tree of a fighter's model from the colours and flags of a look. modelTemplate()
 * starts at the Root bone, and boneObject() calls itself for the bones that name the current one
 * as parent, so the nesting follows the skeleton table and not a second list kept here. partsOf()
 * supplies the shaded shapes, placed relative to the bone's own origin so that they turn with it.
 * Keys come out in the order they are inserted, because ordered_json keeps it.
 */
#include "tools/clipgen/Looks.h"

#include <array>

#include "tools/clipgen/Skeleton.h"

namespace clipgen {
namespace {

using Json = nlohmann::ordered_json;

// The floats are widened to the library's doubles, so 0.1f is held as roughly 0.100000001 and not
// as 0.1.
Json v3(float x, float y, float z) { return Json::array({x, y, z}); }

// Assembles one MeshRenderer component. A null rotation leaves the key out altogether; a given one
// is inserted between center and size, which fixes its place in the ordered output.
Json part(const char* shape, Json center, Json size, const std::string& colour, float specular = 0.25f,
          Json rotation = nullptr) {
    Json p{{"type", "MeshRenderer"}, {"shape", shape}, {"center", std::move(center)}};
    if (!rotation.is_null()) p["rotation"] = std::move(rotation);
    p["size"] = std::move(size);
    p["material"] = {{"color", colour}, {"specular", specular}};
    return p;
}

// Returns an empty array for Root and Lift, which boneObject() takes as a sign to write no
// components. Limb shapes have a negative y centre because limbs hang along −y: the upper arm's
// −0.14 is about half of its 0.29 length.
Json partsOf(Bone bone, const Look& k) {
    Json parts = Json::array();
    auto add = [&](Json p) { parts.push_back(std::move(p)); };
    const bool right = bone == Bone::UpperArmR || bone == Bone::LowerArmR || bone == Bone::HandR ||
                       bone == Bone::UpperLegR || bone == Bone::LowerLegR || bone == Bone::FootR;
    // Matches the sign of the skeleton's x offsets. Bones on the centre line get −1 as well, so it
    // has a meaning for paired bones only; the upper legs use it to push the shorts 5 mm outwards.
    const float side = right ? 1.f : -1.f;
    switch (bone) {
        case Bone::Root:
        case Bone::Lift: break;
        case Bone::Hips:
            add(part("Box", v3(0, -0.03f, 0), v3(0.35f, 0.21f, 0.24f), k.shorts, 0.35f));
            add(part("Box", v3(0, 0.075f, 0), v3(0.36f, 0.05f, 0.25f), k.trim, 0.3f));
            break;
        case Bone::Spine:
            add(part("Cylinder", v3(0, 0.09f, 0), v3(0.31f, 0.2f, 0.21f), k.tankTop ? k.top : k.skin));
            break;
        case Bone::Chest:
            add(part("Cylinder", v3(0, 0.07f, 0.005f), v3(0.38f, 0.2f, 0.24f), k.tankTop ? k.top : k.skin));
            // Turned 90 degrees about z, so the 0.52 given as height lies across the body and
            // forms the shoulders.
            add(part("Capsule", v3(0, 0.19f, 0), v3(0.25f, 0.52f, 0.23f), k.tankTop ? k.top : k.skin, 0.25f, v3(0, 0, 90)));
            // Thinner than the shoulder capsule above but longer, 0.56 against 0.52, so that it
            // stays hidden inside the top and shows as bare skin only at the two ends, 2 cm on
            // either side.
            if (k.tankTop) add(part("Capsule", v3(0, 0.205f, 0), v3(0.16f, 0.56f, 0.16f), k.skin, 0.25f, v3(0, 0, 90)));
            break;
        case Bone::Neck: add(part("Cylinder", v3(0, 0.05f, 0), v3(0.11f, 0.12f, 0.11f), k.skin)); break;
        case Bone::Head:
            add(part("Sphere", v3(0, 0.12f, 0.01f), v3(0.21f, 0.25f, 0.23f), k.skin));
            // Leaves the case early, so a mannequin gets neither hair nor face, whatever hairCap
            // says.
            if (k.mannequin) {
                add(part("Cylinder", v3(0, 0.02f, 0), v3(0.13f, 0.05f, 0.13f), k.trim));
                break;
            }
            if (k.hairCap) add(part("Sphere", v3(0, 0.175f, -0.02f), v3(0.225f, 0.18f, 0.235f), k.hair, 0.1f));
            for (float x : {-0.045f, 0.045f}) {
                add(part("Sphere", v3(x, 0.135f, 0.112f), v3(0.032f, 0.028f, 0.02f), k.eyes, 0.6f));
                // The brows take the hair colour and are drawn even when hairCap is off.
                add(part("Box", v3(x, 0.163f, 0.113f), v3(0.055f, 0.013f, 0.02f), k.hair, 0.1f));
            }
            add(part("Box", v3(0, 0.108f, 0.12f), v3(0.03f, 0.05f, 0.035f), k.skin));
            add(part("Box", v3(0, 0.06f, 0.112f), v3(0.06f, 0.012f, 0.01f), "#7a3b2e", 0.1f));
            for (float x : {-0.108f, 0.108f}) add(part("Sphere", v3(x, 0.12f, 0.f), v3(0.03f, 0.06f, 0.045f), k.skin));
            break;
        case Bone::UpperArmL:
        case Bone::UpperArmR:
            add(part("Capsule", v3(0, -0.14f, 0), v3(0.12f, 0.32f, 0.12f), k.skin));
            if (k.mannequin) add(part("Sphere", v3(0, 0, 0), v3(0.13f, 0.13f, 0.13f), k.trim));
            break;
        case Bone::LowerArmL:
        case Bone::LowerArmR:
            add(part("Capsule", v3(0, -0.12f, 0), v3(0.1f, 0.27f, 0.1f), k.skin));
            add(part("Cylinder", v3(0, -0.225f, 0), v3(0.108f, 0.06f, 0.108f), k.trim, 0.3f));
            if (k.mannequin) add(part("Sphere", v3(0, 0, 0), v3(0.11f, 0.11f, 0.11f), k.trim));
            break;
        case Bone::HandL:
        case Bone::HandR:
            add(part("Sphere", v3(0, -0.07f, 0.012f), v3(0.14f, 0.15f, 0.15f), k.gloves, 0.55f));
            add(part("Cylinder", v3(0, -0.012f, 0), v3(0.122f, 0.05f, 0.122f), k.trim, 0.3f));
            break;
        case Bone::UpperLegL:
        case Bone::UpperLegR:
            add(part("Capsule", v3(0, -0.2f, 0), v3(0.165f, 0.46f, 0.165f), k.skin));
            add(part("Cylinder", v3(side * 0.005f, -0.085f, 0), v3(0.2f, 0.2f, 0.2f), k.shorts, 0.35f));
            add(part("Cylinder", v3(side * 0.005f, -0.19f, 0), v3(0.205f, 0.025f, 0.205f), k.trim, 0.3f));
            // The knee ball belongs to the upper leg, 0.43 down, which is kThigh and so the origin
            // of the lower leg. The elbow ball sits at the lower arm's own origin instead.
            if (k.mannequin) add(part("Sphere", v3(0, -0.43f, 0), v3(0.14f, 0.14f, 0.14f), k.trim));
            break;
        case Bone::LowerLegL:
        case Bone::LowerLegR:
            add(part("Capsule", v3(0, -0.2f, 0), v3(0.13f, 0.44f, 0.13f), k.skin));
            add(part("Cylinder", v3(0, -0.35f, 0), v3(0.128f, 0.15f, 0.128f), k.shoes, 0.4f));
            break;
        case Bone::FootL:
        case Bone::FootR:
            add(part("Box", v3(0, -0.02f, 0.05f), v3(0.11f, 0.075f, 0.25f), k.shoes, 0.4f));
            add(part("Box", v3(0, -0.055f, 0.05f), v3(0.115f, 0.015f, 0.26f), k.trim, 0.2f));
            break;
        case Bone::Count: break;
    }
    return parts;
}

// Scans the whole bone table for children at every level, so siblings appear in table order. The
// recursion ends because the parent links form a tree. Empty components and children are left out.
Json boneObject(Bone bone, const Look& look) {
    const BoneInfo& b = info(bone);
    Json o{{"name", b.name}, {"id", b.name}, {"position", v3(b.offset.x, b.offset.y, b.offset.z)}};
    Json parts = partsOf(bone, look);
    if (!parts.empty()) o["components"] = parts;
    Json children = Json::array();
    for (const BoneInfo& c : bones())
        if (c.parent == bone) children.push_back(boneObject(c.bone, look));
    // An extra child that is no bone of the skeleton: it hangs on the right hand and moves with
    // it, 8 cm down and 8 cm forward in the hand's frame.
    if (bone == Bone::HandR)
        children.push_back({{"name", "ProjectileSpawn"},
                            {"position", v3(0, -0.08f, 0.08f)},
                            {"components", Json::array({{{"type", "ProjectileSpawnPos"}}})}});
    if (!children.empty()) o["children"] = children;
    return o;
}

}  // namespace

std::vector<Look> fighterLooks() {
    Look hero;
    hero.name = "Hero";
    hero.comment = "The player's boxer: red tank top and gloves, navy shorts.";
    hero.skin = "#c68a63";
    hero.hair = "#2b1b14";
    hero.top = "#c62a2f";
    hero.shorts = "#1f2d6e";
    hero.trim = "#f2f0ea";
    hero.gloves = "#d3252b";
    hero.shoes = "#1c1c1f";
    hero.eyes = "#1a1210";

    Look dummy;
    dummy.name = "Dummy";
    dummy.comment = "The training dummy: a padded canvas mannequin with leather joints.";
    dummy.skin = "#c9ae7c";
    dummy.hair = "#6b4a2e";
    dummy.top = "#c9ae7c";
    dummy.shorts = "#8c6a43";
    dummy.trim = "#5a3d26";
    dummy.gloves = "#7d5636";
    dummy.shoes = "#5a3d26";
    dummy.eyes = "#000000";
    dummy.hairCap = false;
    dummy.tankTop = false;
    // Also makes the hair and eye colours above unused, since the head stops before the face; top
    // is unused too, because tankTop is off.
    dummy.mannequin = true;
    return {hero, dummy};
}

// The shadow is a sibling of the Root bone and not its child, so a tipping or lowered body does
// not turn it. Its FollowBone has to match a name from the skeleton table.
Json modelTemplate(const Look& look) {
    Json shadow{{"name", "BlobShadow"},
                {"position", v3(0, 0.01f, 0)},
                {"components",
                 Json::array({{{"type", "MeshRenderer"},
                               {"shape", "Cylinder"},
                               {"size", v3(0.55f, 0.004f, 0.55f)},
                               {"material", {{"color", Json::array({0.f, 0.f, 0.f, 0.42f})}, {"unlit", true}}},
                               {"castShadows", false}},
                              {{"type", "SimpleBlobShadow"},
                               {"FollowBone", "Hips"},
                               {"BlobShadowSize", 1},
                               {"DistanceScale", 2},
                               {"Yoffset", 0.012f},
                               {"GroundLayerMask", Json::array({"Environment"})},
                               {"followTerrainRotation", true},
                               {"rayDist", 10}}})}};
    // The model faces +z; under a fighter's root it must look along the root's −x (the
    // facing code turns the root's forward away from the fight line).
    Json root{{"name", "Model"},
              {"rotation", v3(0, -90, 0)},
              {"children", Json::array({boneObject(Bone::Root, look), shadow})}};
    return Json{{"root", root}};
}

}  // namespace clipgen
