#pragma once
// A textured quad that faces the camera: hit sparks, dust, crowds. Upright billboards turn
// only about the vertical axis, so a crowd stands on its seats. Drawn blended after the
// solid scene, far ones first.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Billboard : public Component {
public:
    std::string sprite;                   // under assets/sprites; empty = plain colour
    glm::vec4 color{1.f};                 // times the sprite; alpha fades it
    glm::vec2 size{1.f};                  // metres, times the object's scale
    glm::vec2 pivot{0.5f, 0.5f};          // the point of the quad at the object (0,0 = bottom left)
    glm::vec4 uvRect{0.f, 0.f, 1.f, 1.f};  // x, y, width, height in the sprite (a frame of a sheet)
    glm::vec3 offset{0.f};                // from the object's position, in world axes
    bool upright = false;
    bool additive = false;                // adds light (sparks, glows) instead of covering

    glm::vec3 worldPosition() const;
    glm::vec2 worldSize() const;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Billboard>& d);
};

}  // namespace engine
