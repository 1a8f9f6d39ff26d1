/*
 * Lights add themselves to the world's RenderScene when enabled and leave it when disabled; main
 * picks from that list.
 */
#include "engine/render/Light.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/render/RenderScene.h"

namespace engine {

Light* Light::main(World& world) {
    // Without a render scene, or without an active light in it, the result is null and callers
    // must handle that.
    if (auto* scene = servicesOf(world).get<RenderScene>())
        for (Light* l : scene->lights())
            if (l->activeAndEnabled()) return l;
    return nullptr;
}

glm::vec3 Light::direction() const { return glm::normalize(transform().forward()); }

void Light::onEnable() { RenderScene::of(services()).add(*this); }

void Light::onDisable() {
    // The scene may already be gone at this point, so it is looked up and checked.
    if (auto* scene = services().get<RenderScene>()) scene->remove(*this);
}

void Light::describe(Describe<Light>& d) {
    d.field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("ambientColor", &Light::ambientColor)
        .field("ambientIntensity", &Light::ambientIntensity)
        .field("castShadows", &Light::castShadows)
        .field("shadowStrength", &Light::shadowStrength)
        .field("shadowDistance", &Light::shadowDistance);
}

}  // namespace engine
