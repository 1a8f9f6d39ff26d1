#pragma once
// The frame-rate counter: a text of the UI showing "FPS:" and the measured rate, when the
// settings asset switches it on; otherwise it removes its own object.
#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace game {

class FPSCounter : public engine::Component {
public:
    float frequency = 0.5f;  // seconds between updates
    int FramesPerSec = 0;    // the last measured rate
    engine::Ref<engine::UiText> text;

    void onStart() override;

    static void describe(engine::Describe<FPSCounter>& d);

private:
    engine::Sequence measure();
};

}  // namespace game
