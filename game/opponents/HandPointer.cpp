/*
 * Runs the hint as a countdown in t that the frame step draws and restarts; activation only sets a
 * flag and a start time for it, so after deactivation a running cycle still plays to its end.
 */
#include "game/opponents/HandPointer.h"

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "game/core/GlobalAudioPlayer.h"

namespace game {

void HandPointer::show(bool visible) {
    if (sprite) sprite->setEnabled(visible);
}

void HandPointer::onCreate() { show(false); }

void HandPointer::ActivateHandPointer() {
    HandActive = true;
    // Leaves t alone: activating again in mid-cycle hides the picture for the delay, then the
    // cycle resumes where it stopped.
    startTime = static_cast<float>(time().gameTime()) + delayBeforeStart;
}

void HandPointer::onFrame() {
    const bool started = static_cast<float>(time().gameTime()) > startTime;
    if (t > 0.f && started) {
        show(true);
        // At speed 0.8 a cycle takes 1 / 0.8 = 1.25 seconds; reading the curve at 1 - t plays it
        // forwards.
        t -= time().delta() * speed;
        if (sprite) sprite->color = glm::vec4(1.f, 1.f, 1.f, alphaCurve.evaluate(1.f - t));
    } else {
        show(false);
    }
    if (HandActive && t <= 0.f && started) {
        t = 1.f;
        if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(sfx);
    }
}

void HandPointer::describe(engine::Describe<HandPointer>& d) {
    d.field("sprite", &HandPointer::sprite)
        .field("speed", &HandPointer::speed)
        .field("delayBeforeStart", &HandPointer::delayBeforeStart)
        .field("sfx", &HandPointer::sfx)
        .field("alphaCurve", &HandPointer::alphaCurve)
        .field("HandActive", &HandPointer::HandActive)
        .method("ActivateHandPointer", &HandPointer::ActivateHandPointer)
        .method("DeActivateHandPointer", &HandPointer::DeActivateHandPointer);
}

}  // namespace game
