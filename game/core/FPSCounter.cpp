#include "game/core/FPSCounter.h"

#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GameSettings.h"

namespace game {

void FPSCounter::onStart() {
    text = component<engine::UiText>();
    const auto settings = GameSettings::load(resources());
    if (!settings || !settings->showFPSCounter) {
        objects().destroy(object());
        return;
    }
    if (text) text->setEnabled(true);
    startSequence(measure(), "measure");
}

engine::Sequence FPSCounter::measure() {
    for (;;) {
        const std::uint64_t startFrame = time().frame();
        const double startTime = time().realTime();
        // Real time: a frozen game (the mission dialog holds the time scale at 0) still draws
        // frames, and the counter keeps showing how fast.
        co_await engine::realSeconds(frequency);
        const double frames = static_cast<double>(time().frame() - startFrame);
        const double seconds = time().realTime() - startTime;
        // Rounded to the nearest, halves to even (the default rounding mode).
        FramesPerSec = seconds > 0.0 ? static_cast<int>(std::nearbyint(frames / seconds)) : 0;
        if (text) text->text = "FPS:" + std::to_string(FramesPerSec);
    }
}

void FPSCounter::describe(engine::Describe<FPSCounter>& d) {
    d.field("frequency", &FPSCounter::frequency)
        .field("FramesPerSec", &FPSCounter::FramesPerSec)
        .field("text", &FPSCounter::text);
}

}  // namespace game
