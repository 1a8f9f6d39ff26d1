#include "engine/render/Billboard.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace engine {

glm::vec3 Billboard::worldPosition() const { return transform().position() + offset; }

glm::vec2 Billboard::worldSize() const {
    const glm::vec3 s = transform().lossyScale();
    return size * glm::vec2(s.x, s.y);
}

void Billboard::onEnable() { RenderScene::of(world()).add(*this); }

void Billboard::onDisable() {
    if (auto* scene = world().get<RenderScene>()) scene->remove(*this);
}

}  // namespace engine
