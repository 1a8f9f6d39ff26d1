#pragma once
// A shaded part on an object: a built-in shape (or a generated mesh) placed by `center`,
// `rotation` and `size` relative to the object, so that a bone can carry a limb without
// extra objects, and painted with a material.
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Describe.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/BoxBounds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Primitives.h"

namespace engine {

class MeshRenderer : public Component {
public:
    Shape shape = Shape::Box;
    glm::vec3 center{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 size{1.f};  // metres along the part's axes (a capsule: width, height, depth)
    Material material;
    bool castShadows = true;
    bool visible = true;

    // A generated mesh; sets the shape to Shape::Mesh. The mesh must not change afterwards.
    void setMesh(std::shared_ptr<const MeshData> mesh);
    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }

    // The part's placement on its object, and in the world.
    glm::mat4 partMatrix() const;
    glm::mat4 worldMatrix() const;
    // The part's extent in its own (part) space, before partMatrix.
    BoxBounds localBounds() const;
    BoxBounds worldBounds() const { return localBounds().transformed(worldMatrix()); }

    void Show() { visible = true; }
    void Hide() { visible = false; }

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<MeshRenderer>& d) {
        d.field("shape", &MeshRenderer::shape)
            .field("center", &MeshRenderer::center)
            .field("rotation", &MeshRenderer::rotation)
            .field("size", &MeshRenderer::size)
            .field("material", &MeshRenderer::material)
            .field("castShadows", &MeshRenderer::castShadows)
            .field("visible", &MeshRenderer::visible)
            .method("Show", &MeshRenderer::Show)
            .method("Hide", &MeshRenderer::Hide);
    }

private:
    std::shared_ptr<const MeshData> mesh_;
};

}  // namespace engine
