/*
 * Holds the global time scale down from a single routine, which ends by loading GameSettings for
 * the scale to restore, or uses 1 without them.
 */
#include "game/opponents/CamSlowMotionDelay_agwrhone.h"

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "game/core/GameSettings.h"

namespace game {

void CamSlowMotionDelay_agwrhone::StartSlowMotionDelay(float duration) {
    // The older routine must stop first: left running, it would restore the scale in the middle of
    // the new stretch.
    stopSequence("SlowMotion");
    startSequence(slowMotionRoutine(duration), "SlowMotion");
}

engine::Sequence CamSlowMotionDelay_agwrhone::slowMotionRoutine(float duration) {
    time().setScale(slowMotionTimeScale);
    // Measured in real time because a scaled clock would stretch the wait: at 0.2, one second
    // would last five.
    const double startedAt = time().realTime();
    while (time().realTime() - startedAt < duration) co_await engine::nextFrame();
    const auto settings = GameSettings::load(resources());
    time().setScale(settings ? settings->timeScale : 1.f);
}

void CamSlowMotionDelay_agwrhone::describe(engine::Describe<CamSlowMotionDelay_agwrhone>& d) {
    d.field("slowMotionTimeScale", &CamSlowMotionDelay_agwrhone::slowMotionTimeScale)
        .method("StartSlowMotionDelay", &CamSlowMotionDelay_agwrhone::StartSlowMotionDelay);
}

}  // namespace game
