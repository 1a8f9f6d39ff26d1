#include "engine/input/InputSetup.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"

namespace engine {

void setUpInput(InputSystem& input, const InputOptions& options) {
    if (options.script && options.replay)
        throw std::runtime_error("--input and --replay cannot be used together: a replay already holds the script's input");
    const std::filesystem::path folder = options.assetRoot / "input";
    input.setAxes(AxisSet::load(folder / "axes.json", "input/axes.json"));
    if (options.desktopControls)
        input.setDesktopControls(DesktopControls::load(folder / "desktop_controls.json", "input/desktop_controls.json"));
    if (options.script) input.playScript(InputScript::load(*options.script));
    if (options.replay) input.playReplay(InputScript::load(*options.replay));
    if (options.record) input.record(std::make_unique<InputRecorder>(*options.record));
}

}  // namespace engine
