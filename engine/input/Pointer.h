#pragma once
// One pointer this frame: the mouse (while its left button is down), a finger on the touch
// screen, or a virtual touch from a script or the desktop controls.
#include <glm/glm.hpp>

#include "engine/input/InputEvent.h"

namespace engine {

// Pointer ids: the mouse is 0, fingers count up from 1 (the lowest free number), scripts
// choose their own (use 100 and above to stay clear of real fingers), and the desktop
// controls use 1000 and above.
inline constexpr int kMousePointer = 0;
inline constexpr int kFirstTouchPointer = 1;
inline constexpr int kFirstDesktopPointer = 1000;

struct Pointer {
    int id = 0;
    InputDevice device = InputDevice::Touch;
    glm::vec2 position{0.f};       // window pixels, origin top left
    glm::vec2 pressPosition{0.f};  // where it went down
    glm::vec2 delta{0.f};          // movement since the previous frame
    bool pressed = false;          // went down this frame
    bool held = false;             // is down now
    bool released = false;         // came up this frame (a tap can be pressed and released at once)
};

}  // namespace engine
