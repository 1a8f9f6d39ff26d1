#pragma once
// A scripted input device: what keys, pad buttons, pad axes and pointers do at which frames.
// The same line format serves hand-written scripts (--input) and recordings (--record,
// --replay); docs/input-script.md describes it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputEvent.h"

namespace engine {

struct ScriptCommand {
    enum class Kind : std::uint8_t { Press, Release, PadAxis, Down, Move, Up };
    // Where a pointer command puts the pointer.
    enum class Where : std::uint8_t { Current, At, On, By };

    std::uint64_t frame = 0;
    Kind kind = Kind::Press;
    InputDevice device = InputDevice::Script;
    int code = 0;      // key code, PadAxis or pointer id
    float value = 0;   // pad axis value
    Where where = Where::Current;
    glm::vec2 point{0.f};  // At: window pixels; By: offset in window pixels
    std::string target;    // On: the UI object's name
    int over = 1;          // Move: frames the movement takes
    int line = 0;          // in the source file, for messages
    bool followUp = false;  // the second half of a click: quiet when its down could not run
};

class InputScript {
public:
    // A long recording is a few megabytes; anything far beyond is not a script.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    InputScript() = default;
    // Throw LoadError naming the file, line and column of a bad line.
    static InputScript load(const std::filesystem::path& path);
    static InputScript parse(const std::string& text, const std::string& displayName);

    const std::string& name() const { return name_; }
    // Ordered by frame; commands of one frame keep their order in the file.
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    std::uint64_t lastFrame() const { return commands_.empty() ? 0 : commands_.back().frame; }
    // Whether the desktop controls were on in the recorded run ("desktop-controls on|off"),
    // when the file says so: a replay must turn keys into touches exactly as the run did.
    std::optional<bool> desktopControls() const { return desktopControls_; }
    // Whether any line presses or releases a key or pad button.
    bool pressesKeys() const;

private:
    std::string name_;
    std::vector<ScriptCommand> commands_;
    std::optional<bool> desktopControls_;
};

}  // namespace engine
