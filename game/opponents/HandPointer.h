#pragma once
// The HUD hint that tells the player to move on to the next area: a hand picture that fades in
// and out in cycles while the hint is wanted, with a sound at the start of every cycle.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace game {

class HandPointer : public engine::Component {
public:
    engine::Ref<engine::UiImage> sprite;
    float speed = 0.8f;             // cycles per second
    float delayBeforeStart = 1.f;   // seconds from activation to the first showing
    std::string sfx;                // played at the start of every cycle; none when empty
    engine::AnimationCurve alphaCurve;  // opacity over one cycle (0 to 1)
    bool HandActive = false;
    float t = 0.f;          // what is left of the running cycle
    float startTime = 0.f;  // game time from which the hint may show

    void onCreate() override;
    void onFrame() override;

    void ActivateHandPointer();
    void DeActivateHandPointer() { HandActive = false; }

    static void describe(engine::Describe<HandPointer>& d);

private:
    void show(bool visible);
};

}  // namespace game
