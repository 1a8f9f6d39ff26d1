#pragma once
// A short positional shake of the main camera on heavy blows and landings: the camera's local
// position follows three curves of a shake clock that runs from 0 to `time`.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "game/core/ICameraShake.h"

namespace game {

class CamShake : public engine::Component, public ICameraShake {
public:
    engine::AnimationCurve camShakeY;
    engine::AnimationCurve camShakeX;
    engine::AnimationCurve camShakeZ;
    float multiplier = 1.f;
    bool randomize = false;  // flip each axis at random per shake
    float time = 0.5f;       // the clock's end; a shake lasts time² seconds of game time

    // The same shake under the name a clip event on the camera uses.
    void Shake(float intensity) { DoShake(intensity); }
    // Starts a shake routine; shakes already running go on and are not merged.
    void DoShake(float scale) override;

    static void describe(engine::Describe<CamShake>& d);

private:
    engine::Sequence shakeRoutine(float scale);
};

}  // namespace game
