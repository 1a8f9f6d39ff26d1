#pragma once
// Slow motion on the main camera: lowers the global time scale for a stretch of real time,
// then restores the settings' time scale. A new request restarts the timer.
#include "engine/core/Component.h"

namespace game {

class CamSlowMotionDelay_agwrhone : public engine::Component {
public:
    float slowMotionTimeScale = 0.2f;

    void StartSlowMotionDelay(float duration);

    static void describe(engine::Describe<CamSlowMotionDelay_agwrhone>& d);

private:
    engine::Sequence slowMotionRoutine(float duration);
};

}  // namespace game
