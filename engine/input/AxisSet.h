#pragma once
// The named axes of the game ("Horizontal", "Joypad Left-Right", …), read from
// assets/input/axes.json. Each axis combines a pair of key lists and one pad axis.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonDocument.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct AxisDefinition {
    std::string name;
    std::vector<int> negative;  // keys (or pad buttons) pushing towards −1
    std::vector<int> positive;  // keys pushing towards +1
    std::optional<PadAxis> pad;
    bool invert = false;      // flips the pad axis (SDL's stick y points down; the game's up is +1)
    float deadZone = 0.19f;   // pad values below this read 0; the rest is rescaled to 0 … 1
    float sensitivity = 3.f;  // keys: units per second towards ±1; 0 jumps at once
    float gravity = 3.f;      // keys: units per second back to 0 when released; 0 jumps at once
    bool snap = true;         // keys: reversing starts from 0 instead of gliding through it
};

class AxisSet {
public:
    AxisSet() = default;
    explicit AxisSet(std::vector<AxisDefinition> axes) : axes_(std::move(axes)) {}

    // Throw LoadError naming the file, position and field of a bad entry.
    static AxisSet load(const std::filesystem::path& path, const std::string& displayName);
    static AxisSet parse(std::string text, const std::string& displayName);
    static AxisSet fromDocument(const JsonDocument& doc);

    const std::vector<AxisDefinition>& axes() const { return axes_; }
    // Index into axes(), or −1.
    int indexOf(std::string_view name) const;

private:
    std::vector<AxisDefinition> axes_;
};

}  // namespace engine
