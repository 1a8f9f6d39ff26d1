/*
 * Builds a fixed boxing scene in a caller-supplied world and poses it from a clock value. The
 * constructor creates camera, light, arena and two fighters, then queues the HUD once, so a frame
 * afterwards costs only the limb rotations in update(). Bodies and arena are trees of objects
 * placed relative to their parents, with the shapes hung on them and tallied in one part count.
 * The world holds the objects; the scene keeps plain pointers to the joints it swings, so the
 * world must outlive it.
 */
#include "FightScene.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace bench {

namespace {
// Angles are in degrees. Pitch is applied first, about the object's own X axis, and yaw then turns
// the result about Y; swapping the factors would tilt a turned object sideways. Positive pitch
// tips +Z downwards.
glm::quat yawPitch(float yaw, float pitch) {
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
}
const glm::vec4 kSkin{0.85f, 0.65f, 0.5f, 1.f};
}  // namespace

FightScene::FightScene(engine::World& world) : world_(world) {
    engine::Object& cameraObject = world.createObject("camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition({0.f, 3.0f, -7.5f});
    cameraObject.transform().setLocalRotation(yawPitch(0.f, 12.f));
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.fieldOfView = 50.f;
    camera.clearColor = {0.06f, 0.07f, 0.1f, 1.f};
    camera.fogDensity = 0.01f;

    engine::Object& sun = world.createObject("arena lights");
    // quatLookAtLH needs a unit direction, hence the normalize, and an up vector not parallel to
    // it.
    sun.transform().setLocalRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0.4f, -1.f, 0.5f)), glm::vec3(0, 1, 0)));
    auto& light = sun.addComponent<engine::Light>();
    light.shadowDistance = 20.f;

    makeArena();
    // Yaw 90 turns +Z to +X, so the fighter at x -1.1 faces the one at 1.1, who is turned by -90.
    // The push order sets the index that update() uses for the phase offset.
    fighters_.push_back(makeFighter({-1.1f, 1.f, 0.f}, 90.f, {0.8f, 0.1f, 0.1f, 1.f}, {0.9f, 0.15f, 0.1f, 1.f}));
    fighters_.push_back(makeFighter({1.1f, 1.f, 0.f}, -90.f, {0.1f, 0.2f, 0.8f, 1.f}, {0.15f, 0.25f, 0.9f, 1.f}));
    // The renderer draws the list as it stands every frame, as the UI leaves it.
    fillHud();
}

// The position is relative to the parent, so turning a joint carries everything created beneath
// it.
engine::Object& FightScene::bone(const char* name, engine::Object* parent, const glm::vec3& local) {
    engine::Object& o = world_.createObject(name, parent);
    o.transform().setLocalPosition(local);
    return o;
}

// Each call adds another renderer rather than changing an existing one, so one object can carry
// several shapes. The center shifts the shape off the joint: a thigh capsule 0.44 long centred at
// -0.2 hangs from the hip and swings about its top end.
void FightScene::part(engine::Object& on, engine::Shape shape, const glm::vec3& center, const glm::vec3& size,
                      const glm::vec4& color) {
    auto& m = on.addComponent<engine::MeshRenderer>();
    m.shape = shape;
    m.center = center;
    m.size = size;
    m.material.color = color;
    ++partCount_;
}

FightScene::Fighter FightScene::makeFighter(const glm::vec3& at, float yawDegrees, const glm::vec4& trunks,
                                            const glm::vec4& gloves) {
    using engine::Shape;
    Fighter f{};
    f.root = &world_.createObject("fighter");
    f.root->transform().setLocalPosition(at);
    f.root->transform().setLocalRotation(yawPitch(yawDegrees, 0.f));
    // Hip height matches the leg chain: 0.95 - 0.08 - 0.42 - 0.42 leaves the foot joint 0.03 above
    // the root. Change a leg length and this must follow, or the feet leave the canvas.
    engine::Object& hips = bone("hips", f.root, {0.f, 0.95f, 0.f});
    part(hips, Shape::Box, {0, 0, 0}, {0.36f, 0.22f, 0.22f}, trunks);
    engine::Object& spine = bone("spine", &hips, {0.f, 0.15f, 0.f});
    part(spine, Shape::Capsule, {0, 0.12f, 0}, {0.32f, 0.38f, 0.22f}, kSkin);
    f.chest = &bone("chest", &spine, {0.f, 0.3f, 0.f});
    part(*f.chest, Shape::Box, {0, 0.08f, 0}, {0.44f, 0.26f, 0.24f}, kSkin);
    engine::Object& neck = bone("neck", f.chest, {0.f, 0.24f, 0.f});
    part(neck, Shape::Cylinder, {0, 0.04f, 0}, {0.11f, 0.1f, 0.11f}, kSkin);
    engine::Object& head = bone("head", &neck, {0.f, 0.1f, 0.f});
    part(head, Shape::Sphere, {0, 0.1f, 0.01f}, {0.22f, 0.26f, 0.24f}, kSkin);
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.f : 1.f;
        engine::Object& shoulder = bone("upper arm", f.chest, {s * 0.27f, 0.15f, 0.f});
        part(shoulder, Shape::Capsule, {0, -0.14f, 0}, {0.11f, 0.32f, 0.11f}, kSkin);
        engine::Object& elbow = bone("forearm", &shoulder, {0.f, -0.28f, 0.f});
        part(elbow, Shape::Capsule, {0, -0.12f, 0}, {0.1f, 0.28f, 0.1f}, kSkin);
        engine::Object& hand = bone("glove", &elbow, {0.f, -0.27f, 0.f});
        part(hand, Shape::Sphere, {0, -0.03f, 0}, {0.15f, 0.16f, 0.15f}, gloves);
        engine::Object& thigh = bone("thigh", &hips, {s * 0.11f, -0.08f, 0.f});
        part(thigh, Shape::Capsule, {0, -0.2f, 0}, {0.15f, 0.44f, 0.15f}, trunks);
        engine::Object& shin = bone("shin", &thigh, {0.f, -0.42f, 0.f});
        part(shin, Shape::Capsule, {0, -0.2f, 0}, {0.12f, 0.42f, 0.12f}, kSkin);
        engine::Object& foot = bone("foot", &shin, {0.f, -0.42f, 0.f});
        part(foot, Shape::Box, {0, -0.02f, 0.05f}, {0.11f, 0.07f, 0.24f}, {0.1f, 0.1f, 0.1f, 1.f});
        // Keeps just the joints that update() rotates; the elbow drives the forearm and glove
        // together.
        f.upperArms[side] = &shoulder;
        f.forearms[side] = &elbow;
        f.thighs[side] = &thigh;
    }
    return f;
}

void FightScene::makeArena() {
    using engine::Shape;
    engine::Object& arena = world_.createObject("arena");
    part(arena, Shape::Plane, {0, 0, 0}, {60, 1, 60}, {0.16f, 0.16f, 0.18f, 1});
    arena.component<engine::MeshRenderer>()->castShadows = false;  // nothing lies below it
    // The ring: canvas on a platform, an apron skirt, corner posts and three ropes a side.
    engine::Object& ring = bone("ring", &arena, {0, 0.5f, 0});
    // Set up by hand because part() takes no texture, so the count must be raised here too. The
    // box is 1 high around y 0.5, which puts its top at 1, the height of the fighters' roots.
    auto& canvas = ring.addComponent<engine::MeshRenderer>();
    canvas.shape = Shape::Box;
    canvas.size = {6.5f, 1.f, 6.5f};
    canvas.material.texture = "ring_canvas";
    canvas.material.textureTiling = {4, 4};
    ++partCount_;
    // Wider than the canvas box but lower: it spans y 0 to 0.8 in the world, so the canvas top
    // stays uncovered.
    part(ring, Shape::Box, {0, -0.1f, 0}, {6.9f, 0.8f, 6.9f}, {0.1f, 0.15f, 0.45f, 1});
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the corner picks the x side and bit 1 the z side, so corner 2 is at (-3.1,
        // 3.1).
        const float x = (corner & 1) ? 3.1f : -3.1f, z = (corner & 2) ? 3.1f : -3.1f;
        engine::Object& post = bone("post", &ring, {x, 1.1f, z});
        part(post, Shape::Cylinder, {0, 0, 0}, {0.14f, 1.3f, 0.14f}, {0.7f, 0.7f, 0.72f, 1});
        // Corners 0 and 3 are diagonal opposites and get red pads; 1 and 2 get blue.
        part(post, Shape::Box, {0, 0.1f, 0}, {0.24f, 1.0f, 0.24f}, corner % 3 == 0 ? glm::vec4(0.8f, 0.1f, 0.1f, 1) : glm::vec4(0.1f, 0.2f, 0.8f, 1));
    }
    for (int side = 0; side < 4; ++side)
        for (int level = 0; level < 3; ++level) {
            engine::Object& rope = bone("rope", &ring, {0, 0.85f + 0.33f * static_cast<float>(level), 0});
            rope.transform().setLocalRotation(yawPitch(90.f * static_cast<float>(side), 0.f));
            // The offset of 3.1 along local Z is swung round by the rope's yaw, so the same
            // numbers serve all four sides.
            part(rope, Shape::Cylinder, {0, 0, 3.1f}, {0.05f, 6.2f, 0.05f}, {0.92f, 0.92f, 0.9f, 1});
            // part() returns nothing, so the renderer it added is fetched back to lay the upright
            // cylinder along X, where its 6.2 length spans the posts at -3.1 and 3.1.
            auto& r = *rope.componentsOf<engine::MeshRenderer>().back();
            r.rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1));
        }
    // Stands on the three far sides, and the crowd on them.
    int spectators = 0;
    for (int side = 0; side < 3; ++side) {
        engine::Object& stand = bone("stand", &arena, {0, 0, 0});
        // Yaws of -90, 0 and 90 send local +Z to -X, +Z and +X, leaving the camera's -Z side open.
        stand.transform().setLocalRotation(yawPitch(-90.f + 90.f * static_cast<float>(side), 0.f));
        for (int row = 0; row < 3; ++row) {
            const float depth = 8.f + 1.2f * static_cast<float>(row), height = 0.5f + 0.6f * static_cast<float>(row);
            part(stand, Shape::Box, {0, height * 0.5f, depth}, {18.f, height, 1.2f}, {0.22f, 0.2f, 0.24f, 1});
            // Three stands of three rows with 22 seats take 198 spectators, so the cap of 200 is
            // not reached here.
            for (int seat = 0; seat < 22 && spectators < 200; ++seat, ++spectators) {
                const glm::vec3 local(-8.4f + 0.8f * static_cast<float>(seat) + world_.random().range(-0.15f, 0.15f), height,
                                      depth + world_.random().range(-0.2f, 0.2f));
                engine::Object& fan = bone("fan", &stand, local);
                auto& b = fan.addComponent<engine::Billboard>();
                b.sprite = "crowd";
                b.size = {0.7f, 1.05f};
                b.pivot = {0.5f, 0.f};
                b.upright = true;
                const int frame = world_.random().range(0, 8);
                // Frames run four to a row in two rows: frame 6 is column 2, row 1, giving offset
                // (0.5, 0.5).
                b.uvRect = {static_cast<float>(frame % 4) * 0.25f, static_cast<float>(frame / 4) * 0.5f, 0.25f, 0.5f};
                const float tint = world_.random().range(0.7f, 1.f);
                b.color = {tint, tint, tint, 1.f};
            }
        }
    }
    // The last few stand by the camera's side.
    for (; spectators < 200; ++spectators) {
        // Reached with indexes 198 and 199, which stand at x 5.6 and 6.3.
        engine::Object& fan = bone("fan", &arena, {-7.f + 0.7f * static_cast<float>(spectators % 20), 0.f, -9.f});
        auto& b = fan.addComponent<engine::Billboard>();
        b.sprite = "crowd";
        b.size = {0.7f, 1.05f};
        b.pivot = {0.5f, 0.f};
        b.upright = true;
        b.uvRect = {0.f, 0.f, 0.25f, 0.5f};
    }
}

// Rotations are set outright from the time, not added to the last pose, so no drift builds up and
// the same time gives the same pose.
void FightScene::update(float time) {
    for (std::size_t i = 0; i < fighters_.size(); ++i) {
        Fighter& f = fighters_[i];
        const float phase = time * 6.f + static_cast<float>(i) * 1.7f;
        for (int side = 0; side < 2; ++side) {
            // The 3.1 offset is close to half a turn, so the arms alternate. Clamping at zero
            // holds an arm in guard for the half cycle when the sine is negative.
            const float punch = std::max(0.f, std::sin(phase + static_cast<float>(side) * 3.1f));
            f.upperArms[side]->transform().setLocalRotation(yawPitch(0.f, -70.f - 20.f * punch));
            // Both joints pitch about X, so their angles add: in guard -70 - 80 = -150 folds the
            // glove up, and at full punch -90 - 10 = -100 leaves the arm nearly straight ahead.
            f.forearms[side]->transform().setLocalRotation(yawPitch(0.f, -80.f + 70.f * punch));
            f.thighs[side]->transform().setLocalRotation(yawPitch(0.f, 10.f * std::sin(phase * 0.5f + static_cast<float>(side) * 3.1f)));
        }
        // Neck and arms hang from the chest and turn with it; the legs hang from the hips and do
        // not.
        f.chest->transform().setLocalRotation(yawPitch(10.f * std::sin(phase * 0.5f), 5.f));
    }
}

// Appends without clearing, so a second call would double the HUD. The list must be in the world
// before the scene is built, or the HUD is left out.
void FightScene::fillHud() {
    auto* list = world_.get<engine::UiDrawList>();
    if (!list) return;
    const auto quad = [&](glm::vec2 min, glm::vec2 max, glm::vec4 color, const char* sprite = "") {
        auto& c = list->add(engine::UiDrawCommand::Kind::Triangles);
        c.sprite = sprite;
        const engine::UiVertex a{min, {0, 0}, color}, b{{max.x, min.y}, {1, 0}, color}, d{max, {1, 1}, color},
            e{{min.x, max.y}, {0, 1}, color};
        // Two triangles share the a-d diagonal and the same winding; the six corners are written
        // out in full.
        c.vertices = {a, b, d, a, d, e};
    };
    const auto text = [&](const char* s, glm::vec2 min, glm::vec2 max, float size, engine::TextAlign align, bool bold) {
        auto& c = list->add(engine::UiDrawCommand::Kind::Text);
        c.text = s;
        c.rectMin = min;
        c.rectMax = max;
        c.fontSize = size;
        c.bold = bold;
        c.alignX = align;
    };
    quad({40, 30}, {560, 62}, {0, 0, 0, 0.6f});
    // The fills sit 4 inside their panels and keep to the outer edges, so both bars show their
    // empty part towards the middle: 460 to 556 here, 724 to 760 on the right.
    quad({44, 34}, {460, 58}, {0.95f, 0.75f, 0.1f, 1});
    quad({720, 30}, {1240, 62}, {0, 0, 0, 0.6f});
    quad({760, 34}, {1236, 58}, {0.95f, 0.75f, 0.1f, 1});
    quad({600, 20}, {680, 80}, {0.1f, 0.1f, 0.15f, 0.85f});
    quad({40, 640}, {200, 700}, {1, 1, 1, 0.3f});
    quad({1080, 640}, {1240, 700}, {1, 1, 1, 0.3f});
    text("59", {600, 24}, {680, 80}, 40, engine::TextAlign::Centre, true);
    text("IRON MIKE", {40, 66}, {560, 96}, 22, engine::TextAlign::Start, true);
    text("THE HAMMER", {720, 66}, {1240, 96}, 22, engine::TextAlign::End, true);
    text("ROUND 3", {440, 300}, {840, 360}, 48, engine::TextAlign::Centre, true);
    text("Score 12 400", {40, 100}, {400, 126}, 18, engine::TextAlign::Start, false);
}

}  // namespace bench
