#pragma once
// How a mesh part looks. Colours are as shown on screen (sRGB); lighting works in linear light.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Describe.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct Material {
    static constexpr const char* kRecordName = "Material";

    glm::vec4 color{1.f};             // alpha below 1 draws the part blended, after the solid ones
    std::string texture;              // a sprite name under assets/sprites (no extension); empty = none
    glm::vec2 textureOffset{0.f};
    glm::vec2 textureTiling{1.f};
    glm::vec4 emissive{0.f, 0.f, 0.f, 1.f};  // added light, unaffected by shadows
    bool unlit = false;               // colour (times texture) as is, no lighting
    float specular = 0.25f;           // strength of the soft highlight

    static void describe(Describe<Material>& d) {
        d.field("color", &Material::color)
            .field("texture", &Material::texture)
            .field("textureOffset", &Material::textureOffset)
            .field("textureTiling", &Material::textureTiling)
            .field("emissive", &Material::emissive)
            .field("unlit", &Material::unlit)
            .field("specular", &Material::specular);
    }
};

}  // namespace engine
