#pragma once
// A headless world with the platform's event list and the input system, driven frame by
// frame with SDL events made up by the test.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformEvents.h"
#include "tests/engine/support/TestWorld.h"

namespace input_test {

inline engine::AxisSet shippedAxes() {
    return engine::AxisSet::load(std::string(KA_ASSET_DIR) + "/input/axes.json", "input/axes.json");
}

struct InputWorld : engine::test::TestWorld {
    engine::PlatformEvents& events = services().emplace<engine::PlatformEvents>();
    engine::InputSystem& input = services().emplace<engine::InputSystem>(shippedAxes());

    // One frame at 60 fps with these SDL events, as the platform's event pump would leave them.
    void frame(const std::vector<SDL_Event>& sdl = {}) {
        events.clear();
        for (const SDL_Event& e : sdl) events.push(e);
        runFrame();
        events.clear();
    }
};

inline SDL_Event keyEvent(bool down, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    return e;
}

inline SDL_Event padButton(bool down, SDL_JoystickID pad, int button) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

inline SDL_Event padAxis(SDL_JoystickID pad, int axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

inline SDL_Event padRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

// Fingers use SDL's normalised positions; the default screen is 1280 × 720.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / 1280.f;
    e.tfinger.y = y / 720.f;
    return e;
}

inline SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Everything a frame's input shows, as text, so that two runs can be compared line by line.
inline std::string snapshot(const engine::InputSystem& in, const std::vector<int>& keys) {
    std::string s;
    for (int k : keys)
        s += std::to_string(k) + (in.key(k) ? "H" : "-") + (in.keyDown(k) ? "D" : "-") + (in.keyUp(k) ? "U" : "-") + " ";
    s += "lx=" + std::to_string(in.padAxis(engine::PadAxis::LeftX)) + " ";
    for (const auto& p : in.pointers())
        s += "p" + std::to_string(p.id) + "(" + std::to_string(p.position.x) + "," + std::to_string(p.position.y) +
             (p.pressed ? " down" : "") + (p.held ? " held" : "") + (p.released ? " up" : "") + ") ";
    return s;
}

}  // namespace input_test
