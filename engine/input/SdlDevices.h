#pragma once
// The real devices behind SDL: keyboard, mouse, touch screen and game pads (with hot-plug).
// Turns one SDL event into the input events the input system applies.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

class SdlDevices {
public:
    SdlDevices() = default;
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    void translate(const SDL_Event& event, const Screen& screen, std::vector<InputEvent>& out);
    int connectedPads() const;

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    struct PadSlot {
        bool used = false;
        SDL_JoystickID instance = -1;
        std::unique_ptr<SDL_GameController, ControllerCloser> controller;  // empty for pads opened elsewhere
        std::bitset<key::PadButtonCount> held;
        std::array<float, kPadAxisCount> axes{};
    };
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        int pointer;
    };

    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID instance, std::vector<InputEvent>& out);
    // The slot of a pad, assigning a free one to a pad seen for the first time (-1: all taken).
    int slotOf(SDL_JoystickID instance);
    int pointerForFinger(SDL_TouchID touch, SDL_FingerID finger, bool create);

    std::array<PadSlot, kPadSlots> pads_;
    std::vector<Finger> fingers_;
    bool mouseDown_ = false;
};

}  // namespace engine
