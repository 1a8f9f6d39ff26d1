#pragma once
// A behaviour attached to a state of a controller. Every animator gets its own copy of the
// controller's behaviours, so a behaviour may keep state of its own. Types are registered
// by name with StateBehaviourRegistry; their fields come from a static describe().
namespace engine {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    // The state was entered: at start, on a transition into it, or by play().
    virtual void onStateEnter(Animator& /*animator*/) {}
    // The state was left: a transition out of it began, or play() switched away.
    virtual void onStateExit(Animator& /*animator*/) {}

protected:
    StateBehaviour() = default;
    StateBehaviour(const StateBehaviour&) = default;
    StateBehaviour& operator=(const StateBehaviour&) = default;
};

}  // namespace engine
