#include "game/core/CapeCloth.h"

#include <cmath>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// A capsule of the shared skeleton, in its bone's space, as broad as a build of width 1.
struct BodyPart {
    std::string_view bone;
    glm::vec3 a;
    glm::vec3 b;
    float radius;
    bool widens;  // heads keep their size whatever the build
};

// The torso is two upright capsules a bone, side by side, so that its back is flat enough.
constexpr std::array<BodyPart, CapeCloth::kBodyParts> kBody = {{
    {"Hips", {-0.08f, -0.08f, 0.f}, {-0.08f, 0.09f, 0.f}, 0.125f, true},
    {"Hips", {0.08f, -0.08f, 0.f}, {0.08f, 0.09f, 0.f}, 0.125f, true},
    {"Spine", {-0.07f, 0.f, 0.f}, {-0.07f, 0.18f, 0.f}, 0.11f, true},
    {"Spine", {0.07f, 0.f, 0.f}, {0.07f, 0.18f, 0.f}, 0.11f, true},
    {"Chest", {-0.08f, -0.02f, 0.005f}, {-0.08f, 0.15f, 0.005f}, 0.125f, true},
    {"Chest", {0.08f, -0.02f, 0.005f}, {0.08f, 0.15f, 0.005f}, 0.125f, true},
    {"Chest", {-0.2f, 0.19f, 0.f}, {0.2f, 0.19f, 0.f}, 0.115f, true},  // the shoulders
    {"Neck", {0.f, 0.f, 0.f}, {0.f, 0.1f, 0.f}, 0.065f, false},
    {"Head", {0.f, 0.11f, 0.f}, {0.f, 0.15f, 0.f}, 0.13f, false},
    {"UpperLegL", {0.f, -0.02f, 0.f}, {0.f, -0.41f, 0.f}, 0.095f, true},
    {"UpperLegR", {0.f, -0.02f, 0.f}, {0.f, -0.41f, 0.f}, 0.095f, true},
    {"LowerLegL", {0.f, 0.f, 0.f}, {0.f, -0.4f, 0.f}, 0.075f, true},
    {"LowerLegR", {0.f, 0.f, 0.f}, {0.f, -0.4f, 0.f}, 0.075f, true},
    {"UpperArmL", {0.f, 0.f, 0.f}, {0.f, -0.28f, 0.f}, 0.065f, true},
    {"UpperArmR", {0.f, 0.f, 0.f}, {0.f, -0.28f, 0.f}, 0.065f, true},
    {"LowerArmL", {0.f, 0.f, 0.f}, {0.f, -0.33f, 0.f}, 0.07f, true},  // the glove at its end
    {"LowerArmR", {0.f, 0.f, 0.f}, {0.f, -0.33f, 0.f}, 0.07f, true},
}};

// A jump of the hanging bone farther than this in one frame is a cut (a spawn, a swap), not motion.
constexpr float kCutDistance = 1.5f;
// At most this many steps a frame; a longer frame drops the rest rather than falling behind.
constexpr int kMaxStepsPerFrame = 4;
constexpr float kRayHeight = 0.5f;
constexpr float kRayLength = 10.f;

engine::Object* findBone(engine::Object& from, std::string_view name) {
    if (from.name() == name) return &from;
    for (engine::Object* child : from.children())
        if (engine::Object* found = findBone(*child, name)) return found;
    return nullptr;
}

ClothFrame frameOf(const engine::Object& bone) {
    return {bone.transform().position(), bone.transform().rotation()};
}

ClothFrame between(const ClothFrame& from, const ClothFrame& to, float t) {
    return {from.origin + (to.origin - from.origin) * t, glm::slerp(from.rotation, to.rotation, t)};
}

}  // namespace

void CapeCloth::describe(engine::Describe<CapeCloth>& d) {
    d.field("anchor", &CapeCloth::anchor)
        .field("topLeft", &CapeCloth::topLeft)
        .field("topRight", &CapeCloth::topRight)
        .field("bottomWidth", &CapeCloth::bottomWidth)
        .field("length", &CapeCloth::length)
        .field("columns", &CapeCloth::columns)
        .field("rows", &CapeCloth::rows)
        .field("stiffness", &CapeCloth::stiffness)
        .field("damping", &CapeCloth::damping)
        .field("bodyWidth", &CapeCloth::bodyWidth)
        .field("groundLayers", &CapeCloth::groundLayers);
}

ClothFrame CapeCloth::anchorFrame() const {
    const engine::Object* bone = anchor.get();
    return bone ? frameOf(*bone) : ClothFrame{transform().position(), transform().rotation()};
}

void CapeCloth::onStart() {
    engine::Object* model = object().parent() ? object().parent() : &object();
    for (std::size_t i = 0; i < kBody.size(); ++i) bones_[i] = findBone(*model, kBody[i].bone);

    ClothShape shape;
    shape.topLeft = topLeft;
    shape.topRight = topRight;
    shape.bottomWidth = bottomWidth;
    shape.length = length;
    shape.columns = columns;
    shape.rows = rows;
    shape.stiffness = stiffness;
    shape.damping = damping;
    sheet_.setup(shape, anchorFrame());

    // Two faces, the outer and the inner, each a grid of the sheet's points.
    const auto count = static_cast<std::size_t>(sheet_.columns() * sheet_.rows());
    mesh_ = std::make_shared<engine::MeshData>();
    mesh_->vertices.resize(count * 2);
    const int cols = sheet_.columns();
    for (int face = 0; face < 2; ++face) {
        const auto base = static_cast<std::uint32_t>(face * static_cast<int>(count));
        for (int r = 0; r + 1 < sheet_.rows(); ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                const std::uint32_t i = base + static_cast<std::uint32_t>(r * cols + c);
                const std::uint32_t right = i + 1, below = i + static_cast<std::uint32_t>(cols), across = below + 1;
                if (face == 0)
                    mesh_->indices.insert(mesh_->indices.end(), {i, right, below, right, across, below});
                else
                    mesh_->indices.insert(mesh_->indices.end(), {i, below, right, right, below, across});
            }
        for (int r = 0; r < sheet_.rows(); ++r)
            for (int c = 0; c < cols; ++c)
                mesh_->vertices[base + static_cast<std::uint32_t>(r * cols + c)].uv = {
                    static_cast<float>(c) / static_cast<float>(cols - 1),
                    static_cast<float>(r) / static_cast<float>(sheet_.rows() - 1)};
    }
    renderer_ = component<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = renderer_.get()) renderer->setMesh(mesh_);
    lastFrame_ = anchorFrame();
    hangAgain_ = false;
    placeBody();
    writeMesh();
}

void CapeCloth::onEnable() {
    // Shown again (a fighter back on the stand), it hangs at rest rather than snapping from
    // where it was.
    hangAgain_ = true;
}

void CapeCloth::placeBody() {
    // Each bone's place once, from its parent's when that was worked out already (the table
    // lists parents first), instead of a walk up to the root for every capsule.
    std::array<const engine::Object*, kBodyParts> placed{};
    std::array<glm::mat4, kBodyParts> places;
    std::size_t known = 0;
    auto placeOf = [&](const engine::Object& bone) -> const glm::mat4& {
        for (std::size_t k = known; k-- > 0;)
            if (placed[k] == &bone) return places[k];
        glm::mat4 place = bone.transform().worldMatrix();
        for (std::size_t k = known; k-- > 0;)
            if (placed[k] == bone.parent()) {
                place = places[k] * bone.transform().localMatrix();
                break;
            }
        placed[known] = &bone;
        places[known] = place;
        return places[known++];
    };
    for (std::size_t i = 0; i < kBody.size(); ++i) {
        const BodyPart& part = kBody[i];
        const engine::Object* bone = bones_[i].get();
        if (!bone) {
            body_[i] = {};
            continue;
        }
        const glm::mat4& place = placeOf(*bone);
        const float widen = part.widens ? bodyWidth : 1.f;
        const glm::vec3 scale{widen, 1.f, widen};
        body_[i] = {glm::vec3(place * glm::vec4(part.a * scale, 1.f)), glm::vec3(place * glm::vec4(part.b * scale, 1.f)),
                    part.radius * widen};
    }
}

std::optional<float> CapeCloth::floorBelow(const glm::vec3& anchorAt) const {
    auto* physics = services().get<engine::PhysicsWorld>();
    if (!physics) return std::nullopt;
    const glm::vec3 from = anchorAt + glm::vec3(0.f, kRayHeight, 0.f);
    const auto hit = physics->raycast(from, {0.f, -1.f, 0.f}, kRayLength, groundLayers.mask,
                                      engine::QueryTriggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->point.y;
}

void CapeCloth::onAfterAnimation() {
    if (!sheet_.ready()) return;
    const ClothFrame frame = anchorFrame();
    if (hangAgain_ || glm::length(frame.origin - lastFrame_.origin) > kCutDistance) {
        sheet_.reset(frame);
        hangAgain_ = false;
        backlog_ = 0.f;
        lastFrame_ = frame;
    }
    backlog_ += time().delta();
    // The tolerance keeps a frame of exactly one step from rounding down to none.
    const int steps = std::min(static_cast<int>((backlog_ + 1e-4f) / ClothSheet::kStep), kMaxStepsPerFrame);
    backlog_ = steps == kMaxStepsPerFrame ? 0.f : std::max(0.f, backlog_ - static_cast<float>(steps) * ClothSheet::kStep);
    placeBody();
    if (steps == 0) {
        // A frame shorter than a step (paused, or a fast screen): the body moved all the same.
        sheet_.keepClear(frame, body_);
        lastFrame_ = frame;
        writeMesh();
        return;
    }
    const std::optional<float> floor = floorBelow(frame.origin);
    // The bone moved this frame's way in one go; the steps between follow it part by part.
    for (int s = 1; s <= steps; ++s)
        sheet_.step(between(lastFrame_, frame, static_cast<float>(s) / static_cast<float>(steps)), body_, floor);
    lastFrame_ = frame;
    writeMesh();
}

void CapeCloth::writeMesh() {
    if (!mesh_) return;
    const glm::mat4 toLocal = glm::inverse(transform().worldMatrix());
    const int cols = sheet_.columns(), rows = sheet_.rows();
    const auto count = static_cast<std::size_t>(cols * rows);
    const float half = sheet_.shape().thickness * 0.5f;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Across and down the sheet at this point; their cross product faces away from the back.
            const glm::vec3 across = sheet_.point(r, std::min(c + 1, cols - 1)) - sheet_.point(r, std::max(c - 1, 0));
            const glm::vec3 down = sheet_.point(std::min(r + 1, rows - 1), c) - sheet_.point(std::max(r - 1, 0), c);
            glm::vec3 normal = glm::cross(across, down);
            const float size = glm::length(normal);
            normal = size > 1e-9f ? normal / size : glm::vec3(0.f, 0.f, -1.f);
            const glm::vec3 p = sheet_.point(r, c);
            const glm::vec3 outer = glm::vec3(toLocal * glm::vec4(p + normal * half, 1.f));
            const glm::vec3 inner = glm::vec3(toLocal * glm::vec4(p - normal * half, 1.f));
            const glm::vec3 n = glm::normalize(glm::vec3(toLocal * glm::vec4(normal, 0.f)));
            const auto i = static_cast<std::size_t>(r * cols + c);
            mesh_->vertices[i].position = outer;
            mesh_->vertices[i].normal = n;
            mesh_->vertices[count + i].position = inner;
            mesh_->vertices[count + i].normal = -n;
        }
    mesh_->updateBounds();
    ++mesh_->revision;
}

}  // namespace game
