/*
 * Drives a progress bar and a status line from the orchestrator's state, read afresh each frame.
 * Until a scene time is set the fill follows real time; after that it follows game time, the clock
 * the schedule is compared with.
 */
#include "game/ads/StartupScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr const char* kChecking = "Checking for updates\u2026";
constexpr const char* kStarting = "Starting\u2026";
}  // namespace

void StartupScreen::onStart() {
    waitStartedAt_ = time().realTime();
    if (bar) bar->fillAmount = 0.f;
    show(kChecking);
}

void StartupScreen::onFrame() {
    if (!orchestrator) return;
    show(orchestrator->startupStep() == AdsScript::StartupStep::Starting ? kStarting : kChecking);
    float fill = 0.f;
    const double scheduledAt = orchestrator->nextSceneAt();
    if (scheduledAt < 0.0) {
        const double waited = time().realTime() - waitStartedAt_;
        // Approaches the share without reaching it: after 1.5 s the fill is 0.35 * 0.63, about
        // 0.22.
        fill = kWaitingShare * static_cast<float>(1.0 - std::exp(-waited / kWaitingPace));
    } else {
        // Captured once, so the bar goes on from where it stands: from 0.2, half the delay gives
        // 0.2 + 0.8 * 0.5 = 0.6.
        if (fillAtSchedule_ < 0.f) fillAtSchedule_ = bar ? bar->fillAmount : 0.f;
        const double left = scheduledAt - time().gameTime();
        const float done = std::clamp(1.f - static_cast<float>(left / AdsScript::kNextSceneDelay), 0.f, 1.f);
        fill = fillAtSchedule_ + (1.f - fillAtSchedule_) * done;
    }
    if (bar) bar->fillAmount = fill;
}

void StartupScreen::show(const char* line) {
    // Compares pointers, not text, which works because callers pass one of the two constants.
    if (shown_ == line || !status) return;
    shown_ = line;
    status->text = line;
}

void StartupScreen::describe(engine::Describe<StartupScreen>& d) {
    d.field("orchestrator", &StartupScreen::orchestrator)
        .field("bar", &StartupScreen::bar)
        .field("status", &StartupScreen::status);
}

}  // namespace game
