#pragma once
// Triangles in memory: what primitive shapes and game code generate and the renderer uploads.
// Front faces wind so that cross(b - a, c - a) points out of the surface; the renderer treats
// that as the front in the world's left-handed frame. A mesh is not changed once shared
// (a new shape is a new MeshData), except that a moving surface (cloth) may rewrite its
// vertices in place, keeping their count and the index list, and then bumps `revision`.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/BoxBounds.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 uv{0.f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triples
    BoxBounds bounds;                    // kept by updateBounds()
    std::uint32_t revision = 0;          // bumped after the vertices moved; the GPU copy follows

    void updateBounds() {
        if (vertices.empty()) {
            bounds = {};
            return;
        }
        glm::vec3 lo = vertices.front().position, hi = lo;
        for (const MeshVertex& v : vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        bounds = BoxBounds::fromMinMax(lo, hi);
    }
};

}  // namespace engine
