#pragma once
// One thing a device did: the common currency of the real devices, input scripts,
// recordings and the desktop controls. The input system applies a frame's events in order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// Where an event came from. A key held by two devices stays held until both let go.
enum class InputDevice : std::uint8_t {
    Keyboard = 0,
    Mouse = 1,
    Touch = 2,
    Script = 3,   // input scripts; also the script's own game pad
    Desktop = 4,  // the desktop controls' virtual touches
    Pad0 = 8,     // game pads by slot, Pad0 … Pad0 + kPadSlots − 1
};
inline constexpr int kPadSlots = 8;
inline constexpr InputDevice padDevice(int slot) {
    return static_cast<InputDevice>(static_cast<int>(InputDevice::Pad0) + slot);
}
inline constexpr int padSlotOf(InputDevice d) { return static_cast<int>(d) - static_cast<int>(InputDevice::Pad0); }
inline constexpr bool isPad(InputDevice d) { return padSlotOf(d) >= 0 && padSlotOf(d) < kPadSlots; }

std::string deviceName(InputDevice device);  // "keyboard", "pad0", …
std::optional<InputDevice> deviceFromName(std::string_view name);

// The analogue controls of a game pad, in SDL's game-controller order. Sticks read −1 … 1
// with y positive downwards, as SDL reports them; triggers 0 … 1.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
inline constexpr int kPadAxisCount = 6;
std::string_view padAxisName(PadAxis axis);
std::optional<PadAxis> padAxisFromName(std::string_view name);

struct InputEvent {
    enum class Type : std::uint8_t { KeyPress, KeyRelease, PadAxisMove, PointerDown, PointerMove, PointerUp };

    Type type = Type::KeyPress;
    InputDevice device = InputDevice::Keyboard;
    int code = 0;     // key code, PadAxis or pointer id
    float value = 0;  // pad axis value
    glm::vec2 position{0.f};  // pointers: window pixels, origin top left

    static InputEvent key(bool press, int code, InputDevice device) {
        return {press ? Type::KeyPress : Type::KeyRelease, device, code, 0.f, {}};
    }
    static InputEvent padAxis(PadAxis axis, float value, InputDevice device) {
        return {Type::PadAxisMove, device, static_cast<int>(axis), value, {}};
    }
    static InputEvent pointer(Type type, int id, glm::vec2 position, InputDevice device) {
        return {type, device, id, 0.f, position};
    }
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace engine
