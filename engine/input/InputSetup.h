#pragma once
// What the runner does with its input options in one call: the named axes and (on the
// desktop) the desktop controls from assets/input, and the script, replay or recording
// asked for on the command line.
#include <filesystem>
#include <optional>

namespace engine {

class InputSystem;

struct InputOptions {
    std::filesystem::path assetRoot;              // axes.json and desktop_controls.json under input/
    std::optional<std::filesystem::path> script;  // --input: played alongside the devices
    std::optional<std::filesystem::path> replay;  // --replay: played instead of the devices
    std::optional<std::filesystem::path> record;  // --record: written as the run goes
    bool desktopControls = true;                  // keys and pads press the on-screen controls
                                                  // (a replay follows its recording instead)
};

// Throws LoadError for a bad data file or script (naming file, line and field) and
// std::runtime_error for a recording that cannot be written or a script given with a replay.
void setUpInput(InputSystem& input, const InputOptions& options);

}  // namespace engine
