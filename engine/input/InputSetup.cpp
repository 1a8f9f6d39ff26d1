#include "engine/input/InputSetup.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

void setUpInput(InputSystem& input, const InputOptions& options) {
    if (options.script && options.replay)
        throw std::runtime_error("--input and --replay cannot be used together: a replay already holds the script's input");
    const std::filesystem::path folder = options.assetRoot / "input";
    // A game without named axes still runs on keys and pointers; a broken axes file is an error.
    if (std::filesystem::exists(folder / "axes.json"))
        input.setAxes(AxisSet::load(folder / "axes.json", "assets/input/axes.json"));
    else
        Log::warning("no named axes: assets/input/axes.json is missing");
    std::optional<InputScript> replay;
    if (options.replay) replay = InputScript::load(*options.replay);
    std::optional<InputScript> script;
    if (options.script) script = InputScript::load(*options.script);
    // A replay turns keys into touches exactly as the recorded run did, and a script's
    // "desktop-controls" line applies the same way, whatever this run's default. A script
    // that presses keys and does not say is played as in a window: its keys press the
    // on-screen controls in a headless run too.
    bool desktop = options.desktopControls;
    if (replay && replay->desktopControls()) desktop = *replay->desktopControls();
    else if (script && script->desktopControls()) desktop = *script->desktopControls();
    else if (script && script->pressesKeys()) desktop = true;
    if (desktop)
        input.setDesktopControls(
            DesktopControls::load(folder / "desktop_controls.json", "assets/input/desktop_controls.json"));
    else
        input.clearDesktopControls();
    if (script) input.playScript(std::move(*script));
    if (replay) input.playReplay(std::move(*replay));
    if (options.record) input.record(std::make_unique<InputRecorder>(*options.record));
}

}  // namespace engine
