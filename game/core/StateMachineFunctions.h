#pragma once
// A behaviour on states of a fighter's animation controller: when the animation leaves the
// state, the fighter's animation bridge hears "Ready", so that an attack or reaction state is
// always left when its animation ends.
#include "engine/animation/StateBehaviour.h"
#include "engine/core/TypeInfo.h"

namespace game {

class StateMachineFunctions : public engine::StateBehaviour {
public:
    bool NotifyAnimatorOnFinish = false;

    void onStateExit(engine::Animator& animator) override;

    static void describe(engine::Describe<StateMachineFunctions>& d) {
        d.field("NotifyAnimatorOnFinish", &StateMachineFunctions::NotifyAnimatorOnFinish);
    }
};

}  // namespace game
