/*
 * Places a part on its object and reports its unscaled extent, and keeps the part listed in the
 * world's RenderScene from onEnable until onDisable.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Services.h"
#include "engine/render/RenderScene.h"

namespace engine {

void MeshRenderer::setMesh(std::shared_ptr<const MeshData> mesh) {
    mesh_ = std::move(mesh);
    shape = Shape::Mesh;
}

// The product applies right to left: with a size of 2 on x, a corner at 0.5 goes to 1 before it is
// turned and moved.
glm::mat4 MeshRenderer::partMatrix() const {
    // Generated meshes are in metres already; `size` scales them like any part.
    return glm::translate(glm::mat4(1.f), center) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.f), size);
}

glm::mat4 MeshRenderer::worldMatrix() const { return transform().worldMatrix() * partMatrix(); }

BoxBounds MeshRenderer::localBounds() const {
    switch (shape) {
        case Shape::Plane: return {{0.f, 0.f, 0.f}, {0.5f, 0.f, 0.5f}};
        case Shape::Quad: return {{0.f, 0.f, 0.f}, {0.5f, 0.5f, 0.f}};
        case Shape::Torus: return {{0.f, 0.f, 0.f}, {0.5f, 0.1f, 0.5f}};
        case Shape::Mesh: return mesh_ ? mesh_->bounds : BoxBounds{};
        default: return {{0.f, 0.f, 0.f}, {0.5f, 0.5f, 0.5f}};
    }
}

void MeshRenderer::onEnable() { RenderScene::of(services()).add(*this); }

// Looks up with get, since of() would add a scene merely to leave it.
void MeshRenderer::onDisable() {
    if (auto* scene = services().get<RenderScene>()) scene->remove(*this);
}

}  // namespace engine
