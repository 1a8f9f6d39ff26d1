#pragma once
// Plays a controller on the object it sits on: steps the state machine, poses the bones
// below the object, raises clip events on the object's components and, when asked, moves the
// object by the clip's root motion. Stepped by the AnimationSystem at frame step 8.
//
// Scene fields: "controller" (name of assets/controllers/NAME.json), "applyRootMotion",
// "speed" (a factor on every state's speed; below 0 counts as 0).
//
// Root motion: with applyRootMotion on, the change of the clip's root position over each
// step (loops included, mixed by weight during a cross-fade) is added to this object's
// local position, as it is, in the parent's axes. The game moves its fighter by that offset
// and sets it back to zero. With applyRootMotion off the root track is ignored.
//
// Enabling the animator again after it was disabled restarts it: default state, parameter
// defaults. Disabling it leaves the pose as it is and tells no behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/BoneBinding.h"
#include "engine/animation/ControllerRef.h"
#include "engine/animation/HashedName.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateClock.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Animator : public Component {
public:
    ControllerRef controller;
    bool applyRootMotion = false;
    float speed = 1.f;

    Animator();
    ~Animator() override;
    static void describe(Describe<Animator>& d);

    // Switches to another controller and starts it in its default state.
    void setController(std::shared_ptr<const AnimatorController> asset);
    // By name through the world's resources; false (and an error line) when there is none.
    bool setController(std::string_view name);

    // --- parameters (an unknown name or a wrong type is logged once, then ignored) ---
    void setTrigger(HashedName name);
    void resetTrigger(HashedName name);
    bool isTriggerSet(HashedName name) const;
    void setBool(HashedName name, bool value);
    bool getBool(HashedName name) const;
    void setFloat(HashedName name, float value);
    float getFloat(HashedName name) const;
    void setInt(HashedName name, int value);
    int getInt(HashedName name) const;
    bool hasParameter(HashedName name) const;

    // --- states ---
    // Switches to the state at once, from its start (also when it is the current state).
    // False, and a warning, when the controller has no such state.
    bool play(HashedName state);
    // Cross-fades into the state over `seconds`, as a transition would.
    bool crossFade(HashedName state, float seconds);
    bool hasState(HashedName state) const;
    // The state the machine is in; during a cross-fade, the one being faded in. Empty
    // without a controller.
    std::string_view currentStateName() const;
    bool isInTransition() const { return fading_; }
    // 1 per pass through the current state's clip, growing across loops.
    float normalizedTime() const;

    // This animator's own copy of the first behaviour of type T on the state; nullptr if none.
    template <class T>
    T* findBehaviour(HashedName state);

    // Finds the bones again, after the model's hierarchy changed.
    void rebindBones() { bones_.clear(); }

    // One step of `delta` seconds of game time (called by the AnimationSystem).
    void step(float delta);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool ensureStarted();
    void start();
    void ensureBones();
    void tryTransitions();
    bool canTake(const StateTransition& t) const;
    void beginTransition(int target, float blend, bool interruptible);
    void computePose(float weight);
    glm::quat sampleBone(int state, std::size_t bone, float time) const;
    void raiseEvents();
    const AnimatorState& state(int index) const;
    void setValue(HashedName name, ParameterType type, auto&& assign);

    std::shared_ptr<const AnimatorController> running_;  // the controller the machine was built for
    AnimatorParameters parameters_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state
    BoneBinding bones_;
    std::vector<int> tracks_;  // per state and bone: the clip's track, or -1 (rest pose)
    std::vector<glm::quat> pose_;
    std::vector<glm::quat> frozen_;  // the pose an interrupted cross-fade fades on from

    int current_ = -1;
    StateClock currentClock_;
    bool currentEntered_ = false;  // its enter behaviours have been told
    int previous_ = -1;            // the state fading out
    StateClock previousClock_;
    bool fading_ = false;
    bool fadingFromFrozen_ = false;
    bool fadeInterruptible_ = false;
    float fadeDuration_ = 0.f;
    float fadeElapsed_ = 0.f;
    std::uint64_t changes_ = 0;  // counts state changes, so that events stop after one
    bool everEnabled_ = false;
};

template <class T>
T* Animator::findBehaviour(HashedName stateName) {
    if (!ensureStarted()) return nullptr;
    const int index = running_->findState(stateName);
    if (index < 0) return nullptr;
    for (auto& b : behaviours_[static_cast<std::size_t>(index)])
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}

}  // namespace engine
