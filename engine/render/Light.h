#pragma once
// The directional light (sun or arena lamps) and the ambient light. The light shines along
// its object's forward axis. With several enabled lights the first one found is used.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Light : public Component {
public:
    glm::vec4 color{1.f, 0.96f, 0.9f, 1.f};
    float intensity = 1.f;
    glm::vec4 ambientColor{0.55f, 0.6f, 0.7f, 1.f};  // from above; the ground bounces a darker share
    float ambientIntensity = 0.5f;
    bool castShadows = true;
    float shadowStrength = 0.75f;  // 0 = no darkening in shadow, 1 = only ambient light there
    float shadowDistance = 30.f;   // metres in front of the camera that receive shadows

    static Light* main(World& world);
    glm::vec3 direction() const;  // unit vector the light travels along

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Light>& d);
};

}  // namespace engine
