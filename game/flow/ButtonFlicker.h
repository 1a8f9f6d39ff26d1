#pragma once
// Makes a text blink for a moment (the result screen's "tap to continue" on a restart).
#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace game {

class ButtonFlicker : public engine::Component {
public:
    engine::Ref<engine::UiText> buttonText;
    float flickerSpeed = 40.f;    // radians per second of game time
    float flickerDuration = 1.f;  // seconds

    void StartButtonFlicker();
    // The blinking itself; it always ends with the text shown.
    engine::Sequence ButtonFlickerRoutine();
    void onDisable() override;

    static void describe(engine::Describe<ButtonFlicker>& d);
};

}  // namespace game
