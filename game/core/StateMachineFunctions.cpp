/*
 * Times an animator's stay in a state and, on leaving, sends "Ready" to its object if the clip had
 * time to finish. Entering stores the start time and the expected play time, computed from the
 * speeds at that moment; leaving compares against both.
 */
#include "game/core/StateMachineFunctions.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void StateMachineFunctions::onStateEnter(engine::Animator& animator) {
    enteredAt_ = animator.time().gameTime();
    playTime_ = 0.f;
    const auto& controller = animator.controller.asset;
    if (!controller) return;
    const int index = controller->findState(animator.currentStateName());
    if (index < 0) return;
    const engine::AnimatorState& state = controller->states()[static_cast<std::size_t>(index)];
    const float rate = std::max(state.speed, 0.f) * std::max(animator.speed, 0.f);
    // A length of 1.2 at rate 1.5 takes 0.8 seconds. A zero rate, like an unknown state, leaves 0,
    // and then onStateExit treats any stay as finished.
    playTime_ = rate > 0.f ? state.length() / rate : 0.f;
}

void StateMachineFunctions::onStateExit(engine::Animator& animator) {
    if (!NotifyAnimatorOnFinish) return;
    // A little slack for the frame on which the clip reached its end.
    const double played = animator.time().gameTime() - enteredAt_;
    if (played + 1e-3 < static_cast<double>(playTime_) * 0.98) return;
    animator.object().sendMessage("Ready");
}

void StateMachineFunctions::describe(engine::Describe<StateMachineFunctions>& d) {
    d.field("NotifyAnimatorOnFinish", &StateMachineFunctions::NotifyAnimatorOnFinish);
}

}  // namespace game
