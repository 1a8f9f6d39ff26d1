#pragma once
// A mesh uploaded once: vertex array, vertices and indices.
#include <cstddef>
#include <cstdint>

#include "engine/render/BoxBounds.h"
#include "engine/render/GlObject.h"
#include "engine/render/MeshData.h"

namespace engine {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    // Rewrites the vertices of a mesh whose surface moved (same count; the indices stay).
    void updateVertices(const MeshData& data);
    std::uint32_t revision() const { return revision_; }

    void bind() const { glBindVertexArray(vertexArray_.id()); }
    void draw() const { glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr); }
    GLsizei indexCount() const { return indexCount_; }
    const BoxBounds& bounds() const { return bounds_; }

private:
    GlObject vertexArray_;
    GlObject vertices_;
    GlObject indices_;
    GLsizei indexCount_ = 0;
    BoxBounds bounds_;
    std::uint32_t revision_ = 0;
    std::size_t vertexCount_ = 0;
};

}  // namespace engine
