#pragma once
// A behaviour on states of a fighter's animation controller: when the animation leaves the
// state at the end of its clip, the fighter's animation bridge hears "Ready", so that an
// attack or reaction state is always left when its animation ends.
//
// Only an animation that has played to its end says so. A state that is cut short has been
// left for something newer (the next swing, a blow): a "Ready" then would end that one.
#include "engine/animation/StateBehaviour.h"
#include "engine/core/TypeInfo.h"

namespace game {

class StateMachineFunctions : public engine::StateBehaviour {
public:
    bool NotifyAnimatorOnFinish = false;

    void onStateEnter(engine::Animator& animator) override;
    void onStateExit(engine::Animator& animator) override;

    static void describe(engine::Describe<StateMachineFunctions>& d);

private:
    double enteredAt_ = 0.0;  // game time
    float playTime_ = 0.f;    // game seconds the state's clip takes to play once
};

}  // namespace game
