#pragma once
// Free walking for a test character: the axes "Horizontal" and "Vertical" move it along its
// own right and forward at `speed`, pulled down by `gravity`, through its character
// controller. The fall speed is worked out afresh each frame: it does not build up.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/CharacterController.h"

namespace game {

class Move : public engine::Component {
public:
    float speed = 7.f;
    float gravity = 300.f;
    float horizontalMovement = 0.f;
    float verticalMovement = 0.f;
    glm::vec3 destination{0.f};  // this frame's velocity

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<Move>& d);

private:
    engine::Ref<engine::CharacterController> character;
};

}  // namespace game
