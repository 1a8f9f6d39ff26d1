#pragma once
// A mesh uploaded once: vertex array, vertices and indices.
#include "engine/render/BoxBounds.h"
#include "engine/render/GlObject.h"
#include "engine/render/MeshData.h"

namespace engine {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);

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
};

}  // namespace engine
