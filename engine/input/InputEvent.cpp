/*
 * Converts input devices and pad axes to their script names and back. Each reverse lookup searches
 * the names the forward function gives, so the two directions stay in step.
 */
#include "engine/input/InputEvent.h"

#include <array>

namespace engine {
namespace {
// Indexed by the PadAxis value, so the order here must follow the enum.
constexpr std::array<std::string_view, kPadAxisCount> kAxisNames{"LeftX", "LeftY", "RightX",
                                                                 "RightY", "TriggerLeft", "TriggerRight"};
}

std::string deviceName(InputDevice device) {
    switch (device) {
        case InputDevice::Keyboard: return "keyboard";
        case InputDevice::Mouse: return "mouse";
        case InputDevice::Touch: return "touch";
        case InputDevice::Script: return "script";
        case InputDevice::Desktop: return "desktop";
        default: break;
    }
    // Pads have no case of their own: slot 3 has the value 8 + 3 = 11, and padSlotOf takes the 8
    // off again, giving "pad3".
    return "pad" + std::to_string(padSlotOf(device));
}

std::optional<InputDevice> deviceFromName(std::string_view name) {
    for (InputDevice d : {InputDevice::Keyboard, InputDevice::Mouse, InputDevice::Touch, InputDevice::Script,
                          InputDevice::Desktop})
        if (deviceName(d) == name) return d;
    for (int slot = 0; slot < kPadSlots; ++slot)
        if (deviceName(padDevice(slot)) == name) return padDevice(slot);
    // Names match exactly, case included.
    return std::nullopt;
}

std::string_view padAxisName(PadAxis axis) { return kAxisNames[static_cast<std::size_t>(axis)]; }

std::optional<PadAxis> padAxisFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAxisNames.size(); ++i)
        if (kAxisNames[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}

}  // namespace engine
