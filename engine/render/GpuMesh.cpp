/*
 * Uploads a mesh's vertices and indices into GL buffers and records their layout in a vertex
 * array, so that drawing needs only bind and then draw. The constructor fixes the buffer sizes;
 * updateVertices only overwrites contents.
 */
#include "engine/render/GpuMesh.h"

#include <algorithm>
#include <cstddef>

namespace engine {

GpuMesh::GpuMesh(const MeshData& data)
    : vertexArray_(GlObject::create(GlKind::VertexArray)),
      vertices_(GlObject::create(GlKind::Buffer)),
      indices_(GlObject::create(GlKind::Buffer)),
      indexCount_(static_cast<GLsizei>(data.indices.size())),
      bounds_(data.bounds),
      revision_(data.revision),
      vertexCount_(data.vertices.size()) {
    // Bound first because the vertex array records the index buffer binding and the attribute
    // layout set below.
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unbinding keeps later index buffer bindings from changing this mesh's vertex array.
    glBindVertexArray(0);
}

void GpuMesh::updateVertices(const MeshData& data) {
    bounds_ = data.bounds;
    revision_ = data.revision;
    // The smaller count keeps the write inside the allocated buffer and the read inside the data.
    const std::size_t count = std::min(vertexCount_, data.vertices.size());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(MeshVertex)), data.vertices.data());
}

}  // namespace engine
