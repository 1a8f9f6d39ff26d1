/*
 * Generates the vertices and triangles of the built-in shapes around the origin. makeShape picks a
 * generator and its side counts; most round shapes turn a profile with revolve and close flat ends
 * with disc, while the others lay out their own vertices. Each generator ends in finish, which
 * settles the winding from the normals and sets the bounds. Triangles may therefore be added in
 * either order, but the normals must point outwards.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// The normal may have any length but zero, because revolve normalizes it.
struct ProfilePoint {
    float radius, y;   // position in the profile
    float nr, ny;      // outward normal in the profile
    float v;           // texture row
};

// Splits the quad along a-c. The corners must follow its outline, or the two triangles would
// overlap.
void addQuadIndices(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Revolves a profile (top to bottom) around the y axis.
void revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
    // Indices start after the vertices already present, so one mesh can be built from several
    // revolve and disc calls.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // One column more than there are segments: the first is repeated at the end with u = 1,
    // otherwise the last strip would run the texture backwards from near 1 to 0.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile)
        for (int j = 0; j <= segments; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(segments);
            const float theta = u * glm::two_pi<float>();
            const float c = std::cos(theta), s = std::sin(theta);
            m.vertices.push_back({{p.radius * c, p.y, p.radius * s}, glm::normalize(glm::vec3(p.nr * c, p.ny, p.nr * s)), {u, p.v}});
        }
    for (std::uint32_t k = 0; k + 1 < profile.size(); ++k)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            // With 16 segments a row has 17 vertices, so base 0, k = 1, j = 2 gives a = 19, b =
            // 20, c = 37, d = 36. Where a row has radius 0, one triangle of each quad shrinks to
            // nothing.
            const std::uint32_t a = base + k * columns + j, b = a + 1, c = a + columns + 1, d = a + columns;
            addQuadIndices(m, a, b, c, d);
        }
}

// A flat cap with vertices of its own: sharing the side's rim would blend the two normals and
// round off the edge. The texture is cut to the circle inscribed in it.
void disc(MeshData& m, float y, float radius, float normalY, int segments) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0.f, y, 0.f}, {0.f, normalY, 0.f}, {0.5f, 0.5f}});
    for (int j = 0; j <= segments; ++j) {
        const float theta = static_cast<float>(j) / static_cast<float>(segments) * glm::two_pi<float>();
        const float c = std::cos(theta), s = std::sin(theta);
        m.vertices.push_back({{radius * c, y, radius * s}, {0.f, normalY, 0.f}, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
    }
    // A fan around the centre. The rim's last vertex repeats its first, so the final triangle
    // closes the circle without wrapping the index.
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        m.indices.insert(m.indices.end(), {centre, centre + 1 + j, centre + 2 + j});
}

// Generators above only choose vertices; this turns every triangle to face along its normals,
// so that all shapes share one winding rule.
MeshData finish(MeshData m) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& c = m.vertices[m.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Swapping two corners reverses a triangle. The plane's first one has edges (1, 0, 0) and
        // (1, 0, 1), whose cross product is (0, -1, 0); against normals of +y the dot product is
        // -3, so 0, 1, 2 becomes 0, 2, 1. A triangle without area gives 0 and stays as it is.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.f) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
    m.updateBounds();
    return m;
}

}  // namespace

MeshData makeBox() {
    MeshData m;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Two axes across the face. A side face reads upright from outside, so a painted
        // front is not turned on its side: u runs to the viewer's right (n x up, camera space
        // being x right, y up, z forward) and v downwards, images being stored top row first.
        const glm::vec3 up(0, 1, 0);
        // On the top and bottom, n is parallel to up and their cross product would be zero,
        // flattening the face to a line, so u is fixed to +x there.
        const bool cap = std::abs(n.y) > 0.5f;
        const glm::vec3 u = cap ? glm::vec3(1, 0, 0) : glm::cross(n, up);
        const glm::vec3 v = cap ? glm::cross(n, u) : -up;
        // Every face has four vertices of its own, 24 in all, because a corner needs a different
        // normal and uv on each of its three faces.
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners)
            m.vertices.push_back({0.5f * (n + c.x * u + c.y * v), n, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y}});
        addQuadIndices(m, base, base + 1, base + 2, base + 3);
    }
    return finish(std::move(m));
}

// The profile runs from pole to pole, so 12 rings make 13 rows. Both counts are divisors and must
// be at least 1.
MeshData makeSphere(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float phi = static_cast<float>(i) / static_cast<float>(rings) * glm::pi<float>();
        profile.push_back({0.5f * std::sin(phi), 0.5f * std::cos(phi), std::sin(phi), std::cos(phi),
                           1.f - static_cast<float>(i) / static_cast<float>(rings)});
    }
    MeshData m;
    revolve(m, profile, segments);
    return finish(std::move(m));
}

MeshData makeCapsule(float height, int segments, int capRings) {
    // A height of 2 leaves half = 0.5 and total = 2. Below a height of 1 there is no straight
    // part, and the result is a sphere one unit tall.
    const float half = std::max(height * 0.5f - 0.5f, 0.f);  // half the straight part
    const float total = 2.f * half + 1.f;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float phi = static_cast<float>(i) / static_cast<float>(capRings) * glm::half_pi<float>();
        const float y = half + 0.5f * std::cos(phi);
        // v follows the height rather than the angle, so the texture keeps an even scale over caps
        // and wall: for height 2, the upper cap's edge at y = 0.5 has v = 0.75.
        profile.push_back({0.5f * std::sin(phi), y, std::sin(phi), std::cos(phi), (y + total * 0.5f) / total});
    }
    // Starts at the equator again, this time at -half. The two equator rows are joined by revolve
    // into the straight wall.
    for (int i = 0; i <= capRings; ++i) {
        const float phi = glm::half_pi<float>() + static_cast<float>(i) / static_cast<float>(capRings) * glm::half_pi<float>();
        const float y = -half + 0.5f * std::cos(phi);
        profile.push_back({0.5f * std::sin(phi), y, std::sin(phi), std::cos(phi), (y + total * 0.5f) / total});
    }
    MeshData m;
    revolve(m, profile, segments);
    return finish(std::move(m));
}

MeshData makeCylinder(int segments) {
    MeshData m;
    revolve(m, {{0.5f, 0.5f, 1.f, 0.f, 1.f}, {0.5f, -0.5f, 1.f, 0.f, 0.f}}, segments);
    disc(m, 0.5f, 0.5f, 1.f, segments);
    disc(m, -0.5f, 0.5f, -1.f, segments);
    return finish(std::move(m));
}

MeshData makePlane() {
    MeshData m;
    const glm::vec3 n(0, 1, 0);
    m.vertices = {{{-0.5f, 0, -0.5f}, n, {0, 0}}, {{0.5f, 0, -0.5f}, n, {1, 0}},
                  {{0.5f, 0, 0.5f}, n, {1, 1}},   {{-0.5f, 0, 0.5f}, n, {0, 1}}};
    addQuadIndices(m, 0, 1, 2, 3);
    return finish(std::move(m));
}

MeshData makeQuad() {
    MeshData m;
    const glm::vec3 n(0, 0, -1);
    // The lower edge takes v = 1, as on a box's side faces.
    m.vertices = {{{-0.5f, -0.5f, 0}, n, {0, 1}}, {{0.5f, -0.5f, 0}, n, {1, 1}},
                  {{0.5f, 0.5f, 0}, n, {1, 0}},   {{-0.5f, 0.5f, 0}, n, {0, 0}}};
    addQuadIndices(m, 0, 1, 2, 3);
    return finish(std::move(m));
}

MeshData makeCone(int segments) {
    // The side's normal leans up by the slope: run 0.5 out for 1 up.
    const glm::vec2 n = glm::normalize(glm::vec2(1.f, 0.5f));
    MeshData m;
    // The tip is a row of vertices in one place, each with its own column's normal, since no
    // single normal would suit the slope all around.
    revolve(m, {{0.f, 0.5f, n.x, n.y, 1.f}, {0.5f, -0.5f, n.x, n.y, 0.f}}, segments);
    disc(m, -0.5f, 0.5f, -1.f, segments);
    return finish(std::move(m));
}

MeshData makeTorus(int segments, int sides) {
    // Ring and tube add up to 0.5, which reaches the unit box in x and z; in y the shape only
    // reaches 0.1, as MeshRenderer::localBounds states.
    constexpr float ring = 0.4f, tube = 0.1f;
    MeshData m;
    // Both directions repeat their first vertex at the end, for the texture seam. The defaults of
    // 24 and 12 give 25 × 13 = 325 vertices.
    const auto columns = static_cast<std::uint32_t>(sides + 1);
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float a = u * glm::two_pi<float>();
        for (int j = 0; j <= sides; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(sides);
            const float b = v * glm::two_pi<float>();
            const glm::vec3 normal(std::cos(b) * std::cos(a), std::sin(b), std::cos(b) * std::sin(a));
            const glm::vec3 centre(ring * std::cos(a), 0.f, ring * std::sin(a));
            m.vertices.push_back({centre + tube * normal, normal, {u, v}});
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = i * columns + j;
            addQuadIndices(m, a, a + columns, a + columns + 1, a + 1);
        }
    return finish(std::move(m));
}

MeshData makeShape(Shape shape, float capsuleHeight, ShapeDetail detail) {
    // Side counts stay divisible by 4 and ring counts even, so that every detail still reaches
    // its box (the poles, the equator and the four sides).
    const bool coarse = detail == ShapeDetail::Coarse, rough = detail == ShapeDetail::Rough;
    const int sides = rough ? 8 : coarse ? 12 : 16;
    switch (shape) {
        case Shape::Box: return makeBox();
        case Shape::Sphere: return rough ? makeSphere(8, 6) : coarse ? makeSphere(12, 8) : makeSphere();
        // Rough and coarse capsules share 2 cap rings and differ only in sides. The index list
        // holds 288 triangles at full detail, 120 at coarse and 80 at rough.
        case Shape::Capsule: return makeCapsule(capsuleHeight, sides, detail == ShapeDetail::Full ? 4 : 2);
        case Shape::Cylinder: return makeCylinder(sides);
        case Shape::Plane: return makePlane();
        case Shape::Quad: return makeQuad();
        case Shape::Cone: return makeCone(sides);
        case Shape::Torus: return rough ? makeTorus(8, 4) : coarse ? makeTorus(12, 8) : makeTorus();
        case Shape::Mesh: break;
    }
    // Shape::Mesh has no generator and yields an empty mesh.
    return {};
}

}  // namespace engine
