/*
 * Works out an attack's frame counts from animation data. The trigger name leads to a state, the
 * state to its clip, and the clip's "Check4Hit" events to the first and last hit times, which are
 * then turned into frames.
 */
#include "game/flow/AttackPhases.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The state a transition on that trigger leads into: from any state first, as the machine tries them.
const engine::AnimatorState* stateOfTrigger(const engine::AnimatorController& controller, const std::string& trigger) {
    const int parameter = controller.findParameter(trigger);
    if (parameter < 0) return nullptr;
    const auto leadsThere = [&](const engine::StateTransition& t) {
        return std::any_of(t.conditions.begin(), t.conditions.end(),
                           [&](const engine::TransitionCondition& c) { return c.parameter == parameter; });
    };
    for (const auto& t : controller.anyStateTransitions())
        if (leadsThere(t)) return &controller.states()[static_cast<std::size_t>(t.target)];
    // Only when no any-state transition matches; the first match in state order wins.
    for (const auto& state : controller.states())
        for (const auto& t : state.transitions)
            if (leadsThere(t)) return &controller.states()[static_cast<std::size_t>(t.target)];
    return nullptr;
}

// Rounds to the nearest frame: 0.11 s is 6.6, so 7.
int frames(float seconds) { return static_cast<int>(std::lround(seconds * AttackPhases::kFramesPerSecond)); }

}  // namespace

std::optional<AttackPhases> AttackPhases::of(const DamageObject& attack, const engine::AnimatorController& controller) {
    const engine::AnimatorState* state = stateOfTrigger(controller, attack.animTrigger);
    if (!state || !state->clip) return std::nullopt;
    // A zero or negative speed counts as 1, which keeps the divisions below valid.
    const float speed = state->speed > 0.f ? state->speed : 1.f;
    std::optional<float> first, last;
    for (const auto& event : state->clip->events()) {
        if (event.method != "Check4Hit") continue;
        if (!first) first = event.time / speed;
        // Overwritten by each hit check, so it ends as the last one in list order.
        last = event.time / speed;
    }
    if (!first) return std::nullopt;
    AttackPhases phases;
    phases.startup = frames(*first);
    // Both end frames count, so a single hit check gives one active frame.
    phases.active = frames(*last - *first) + 1;
    // Hits at 0.2 s and 0.3 s in a 0.5 s attack give 12 start-up, 7 active and 30 - 12 - 7 = 11
    // recovery. The floor of 0 covers a duration that ends before the hit checks do.
    phases.recovery = std::max(0, frames(attack.duration) - phases.startup - phases.active);
    return phases;
}

}  // namespace game
