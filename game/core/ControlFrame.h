#pragma once
// One frame of a fighter's controls as a player works them: the stick, the attack buttons
// pressed in that frame and whether block is held. The training dummy is driven by these,
// live from the player's controls or played back from a recording of them.
#include <glm/vec2.hpp>

namespace game {

struct ControlFrame {
    glm::vec2 stick{0.f};  // as the movement event carries it: x to screen right, y away from the camera
    bool punch = false;
    bool kick = false;
    bool block = false;
    friend bool operator==(const ControlFrame&, const ControlFrame&) = default;
};

}  // namespace game
