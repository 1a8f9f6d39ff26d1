#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

namespace {

// At every detail: a coarser shape must still fit its box (the culling and the sort use it),
// face outwards (back faces are culled) and have fewer triangles than the detail above it.
TEST(Primitives, EveryShapeWindsOutwardsAndFitsItsBox) {
    struct Case {
        engine::Shape shape;
        glm::vec3 extents;
    };
    const Case cases[] = {
        {engine::Shape::Box, {0.5f, 0.5f, 0.5f}},    {engine::Shape::Sphere, {0.5f, 0.5f, 0.5f}},
        {engine::Shape::Capsule, {0.5f, 1.f, 0.5f}}, {engine::Shape::Cylinder, {0.5f, 0.5f, 0.5f}},
        {engine::Shape::Plane, {0.5f, 0.f, 0.5f}},   {engine::Shape::Quad, {0.5f, 0.5f, 0.f}},
        {engine::Shape::Cone, {0.5f, 0.5f, 0.5f}},   {engine::Shape::Torus, {0.5f, 0.1f, 0.5f}},
    };
    std::vector<std::pair<Case, engine::ShapeDetail>> shapes;
    for (const Case& c : cases)
        for (const engine::ShapeDetail detail :
             {engine::ShapeDetail::Full, engine::ShapeDetail::Coarse, engine::ShapeDetail::Rough})
            shapes.push_back({c, detail});
    for (const auto& [c, detail] : shapes) {
        const engine::MeshData m = engine::makeShape(c.shape, 2.f, detail);
        const auto level = static_cast<int>(detail);
        const std::string name = std::string(engine::EnumNames<engine::Shape>::names[static_cast<std::size_t>(c.shape)]) +
                                 " (detail " + std::to_string(level) + ")";
        if (level > 0 && engine::hasCoarseForm(c.shape))
            EXPECT_LT(m.indices.size(),
                      engine::makeShape(c.shape, 2.f, static_cast<engine::ShapeDetail>(level - 1)).indices.size())
                << name << ": not coarser";
        ASSERT_FALSE(m.indices.empty()) << name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << name;
        int inward = 0, counted = 0;
        glm::vec3 centroidSum(0.f);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            ASSERT_LT(m.indices[i + 2], m.vertices.size()) << name;
            const auto& a = m.vertices[m.indices[i]];
            const auto& b = m.vertices[m.indices[i + 1]];
            const auto& v = m.vertices[m.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, v.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // a pole's degenerate sliver
            ++counted;
            if (glm::dot(face, a.normal + b.normal + v.normal) <= 0.f) ++inward;
            centroidSum += (a.position + b.position + v.position) / 3.f;
        }
        EXPECT_EQ(inward, 0) << name;
        EXPECT_GT(counted, 0) << name;
        for (const auto& vertex : m.vertices) EXPECT_NEAR(glm::length(vertex.normal), 1.f, 1e-4f) << name;
        EXPECT_LT(glm::length(m.bounds.center), 1e-4f) << name;
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(m.bounds.extents[axis], c.extents[axis], 1e-3f) << name << " axis " << axis;
    }
}

// For closed shapes, normals point away from the centre: faces wind the same way as normals
// and are also outward, so a culled back face is really the far side.
TEST(Primitives, ClosedShapesHaveOutwardNormals) {
    for (engine::Shape shape : {engine::Shape::Box, engine::Shape::Sphere, engine::Shape::Capsule,
                                engine::Shape::Cylinder, engine::Shape::Cone}) {
        const engine::MeshData m = engine::makeShape(shape, 3.f);
        for (const auto& v : m.vertices)
            EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f)
                << engine::EnumNames<engine::Shape>::names[static_cast<std::size_t>(shape)];
    }
}

// A texture on a box's side stands upright seen from outside: across the face it runs to
// the viewer's right (n x up: camera space is x right, y up, z forward), and its first row,
// v = 0, is at the top of the face.
TEST(Primitives, BoxSideTexturesStandUpright) {
    const engine::MeshData m = engine::makeBox();
    int sides = 0;
    for (std::size_t i = 0; i + 3 < m.vertices.size(); i += 4) {
        const glm::vec3 n = m.vertices[i].normal;
        if (std::abs(n.y) > 0.5f) continue;
        ++sides;
        const glm::vec3 right = glm::cross(n, glm::vec3(0, 1, 0));
        for (std::size_t a = i; a < i + 4; ++a)
            for (std::size_t b = i; b < i + 4; ++b) {
                const glm::vec3 d = m.vertices[b].position - m.vertices[a].position;
                const glm::vec2 duv = m.vertices[b].uv - m.vertices[a].uv;
                EXPECT_NEAR(duv.x, glm::dot(d, right), 1e-5f) << "face " << i / 4;
                EXPECT_NEAR(duv.y, -d.y, 1e-5f) << "face " << i / 4;
            }
    }
    EXPECT_EQ(sides, 4);
}

TEST(Primitives, CapsuleCapsStayRoundAtAnyHeight) {
    for (float height : {1.f, 2.f, 4.5f}) {
        const engine::MeshData m = engine::makeCapsule(height);
        EXPECT_NEAR(m.bounds.extents.y * 2.f, height, 1e-3f);
        EXPECT_NEAR(m.bounds.extents.x, 0.5f, 1e-3f);
        const float straight = height * 0.5f - 0.5f;
        for (const auto& v : m.vertices) {
            // Every point is half a unit from the segment between the caps' centres.
            const glm::vec3 onAxis(0.f, glm::clamp(v.position.y, -straight, straight), 0.f);
            EXPECT_NEAR(glm::length(v.position - onAxis), 0.5f, 1e-3f);
        }
    }
}

}  // namespace
