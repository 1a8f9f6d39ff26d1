/*
 * Derives a billboard's world placement from its object's transform and registers it with the
 * world's RenderScene on enable, removing it on disable.
 */
#include "engine/render/Billboard.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/render/RenderScene.h"

namespace engine {

// The offset is added after the transform, so the object's rotation and scale do not affect it.
glm::vec3 Billboard::worldPosition() const { return transform().position() + offset; }

glm::vec2 Billboard::worldSize() const {
    const glm::vec3 s = transform().lossyScale();
    // The quad is flat, so the z scale is dropped: size (1, 2) under scale (2, 3, 5) gives (2, 6).
    return size * glm::vec2(s.x, s.y);
}

void Billboard::onEnable() { RenderScene::of(services()).add(*this); }

void Billboard::onDisable() {
    if (auto* scene = services().get<RenderScene>()) scene->remove(*this);
}

void Billboard::describe(Describe<Billboard>& d) {
    d.field("sprite", &Billboard::sprite)
        .field("color", &Billboard::color)
        .field("size", &Billboard::size)
        .field("pivot", &Billboard::pivot)
        .field("uvRect", &Billboard::uvRect)
        .field("offset", &Billboard::offset)
        .field("upright", &Billboard::upright)
        .field("additive", &Billboard::additive);
}

}  // namespace engine
