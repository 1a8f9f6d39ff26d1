/*
 * Blinks a text by running a sequence that sets its visibility from a sine of game time, once a
 * frame until the duration is used up.
 */
#include "game/flow/ButtonFlicker.h"

#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"

namespace game {

void ButtonFlicker::StartButtonFlicker() { startSequence(ButtonFlickerRoutine(), "flicker"); }

engine::Sequence ButtonFlicker::ButtonFlickerRoutine() {
    float t = 0.f;
    while (t < flickerDuration) {
        // At speed 40 a full blink takes about 0.16 s, half of it shown.
        if (auto* text = buttonText.get()) text->setEnabled(std::sin(time().gameTime() * flickerSpeed) > 0.0);
        t += time().delta();
        co_await engine::nextFrame();
    }
    // The last pass may have hidden the text.
    if (auto* text = buttonText.get()) text->setEnabled(true);
}

void ButtonFlicker::onDisable() {
    // Being disabled midway through a blink must not leave the text hidden.
    if (auto* text = buttonText.get()) text->setEnabled(true);
}

void ButtonFlicker::describe(engine::Describe<ButtonFlicker>& d) {
    d.field("buttonText", &ButtonFlicker::buttonText)
        .field("flickerSpeed", &ButtonFlicker::flickerSpeed)
        .field("flickerDuration", &ButtonFlicker::flickerDuration)
        .method("StartButtonFlicker", &ButtonFlicker::StartButtonFlicker);
}

}  // namespace game
