/*
 * Blinks a list of parts with a sine of game time whose frequency climbs, then leaves them hidden
 * and may destroy the object. onStart launches one sequence that waits, loops once a frame through
 * frequencyAt and showAll, and ends with the hide. Progress advances by frame delta, so a changed
 * time scale stretches or shortens the effect.
 */
#include "game/core/FlickerEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "game/core/MathUtilities.h"

namespace game {

void FlickerEffect::describe(engine::Describe<FlickerEffect>& d) {
    d.field("pauzeBeforeStart", &FlickerEffect::pauzeBeforeStart)
        .field("flickerSpeedStart", &FlickerEffect::flickerSpeedStart)
        .field("flickerSpeedEnd", &FlickerEffect::flickerSpeedEnd)
        .field("Duration", &FlickerEffect::Duration)
        .field("DestroyOnFinish", &FlickerEffect::DestroyOnFinish)
        .field("GFX", &FlickerEffect::GFX);
}

void FlickerEffect::onStart() { startSequence(flicker(), "flicker"); }

// Eases in along a quarter cosine: with speeds 15 and 35, t = 0.5 gives 15 + 0.293 * 20, about
// 20.9, and t = 1 gives 35.
float FlickerEffect::frequencyAt(float t) const {
    return flickerSpeedStart + clamp01(1.f - std::cos(t * std::numbers::pi_v<float> * 0.5f)) *
                                   (flickerSpeedEnd - flickerSpeedStart);
}

void FlickerEffect::showAll(bool visible) {
    for (const auto& ref : GFX)
        if (engine::Object* part = ref.get()) part->setActive(visible);
}

engine::Sequence FlickerEffect::flicker() {
    co_await engine::seconds(pauzeBeforeStart);
    // A zero duration would never end; treat it as "no blinking".
    const float duration = Duration > 0.f ? Duration : 0.f;
    float t = 0.f;
    while (duration > 0.f && t < 1.f) {
        showAll(std::sin(static_cast<float>(time().gameTime()) * frequencyAt(t)) > 0.f);
        t += time().delta() / duration;
        co_await engine::nextFrame();
    }
    // Reached with a zero Duration too, so the parts still vanish after the pause.
    showAll(false);
    if (DestroyOnFinish) objects().destroy(object());
}

}  // namespace game
