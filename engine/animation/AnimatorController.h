#pragma once
// A controller: the parameters, states and transitions of an animation state machine.
// Shared by every animator that names it; loaded from assets/controllers/NAME.json:
//
//   { "parameters": [ { "name": "Punch", "type": "trigger" },
//                     { "name": "isGrounded", "type": "bool", "default": true },
//                     { "name": "MovementSpeed", "type": "float" } ],
//     "defaultState": "Idle",
//     "states": [
//       { "name": "Idle", "clip": "Idle", "loop": true,
//         "transitions": [ { "to": "Walk", "blend": 0.1,
//                            "conditions": [ { "parameter": "MovementSpeed", "op": "greater", "value": 0.1 } ] },
//                          { "to": "Punch", "conditions": [ { "parameter": "Punch" } ] } ] },
//       { "name": "Punch", "clip": "Punch", "speed": 1.2,
//         "behaviours": [ { "type": "StateMachineFunctions", "NotifyAnimatorOnFinish": true } ],
//         "transitions": [ { "to": "Idle", "exitTime": 1, "blend": 0.1 } ] } ],
//     "anyState": [ { "to": "Hit", "conditions": [ { "parameter": "Hit" } ], "canReenter": true } ] }
//
// Conditions by parameter type: trigger "set" (the default op); bool "true" (default) or
// "false"; float "greater" or "less" than "value"; int "equals", "notEquals", "greater" or
// "less" than "value". A transition needs an exit time, a condition, or both.
//
// The rules of the machine:
// - Each step, while no cross-fade is running (or the running one is "interruptible"), the
//   any-state transitions and then the current state's transitions are tried in file order;
//   the first whose exit time has come and whose conditions all hold is taken. At most one
//   transition is taken per step.
// - Taking a transition resets the triggers among its conditions: a trigger is consumed by
//   exactly one transition and otherwise stays set.
// - "exitTime" is normalised: the transition may be taken once the state's normalised time
//   (1 per pass through the clip, growing across loops) has reached it.
// - "blend" is the cross-fade in seconds. The state that is left stops raising events and
//   its exit behaviours run when the transition begins; its pose fades out over the blend.
// - An interrupted cross-fade fades on from the pose shown at that moment.
// - Any-state transitions do not lead into the current state unless "canReenter" is true.
// - A state without a clip holds the pose and counts one second per pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/HashedName.h"
#include "engine/core/Codec.h"

namespace engine {

class Resources;
class StateBehaviour;
struct StateBehaviourType;

enum class ParameterType { Trigger, Bool, Float, Int };

template <>
struct EnumNames<ParameterType> {
    static constexpr std::string_view typeName = "parameter type";
    static constexpr std::array<std::string_view, 4> names{"trigger", "bool", "float", "int"};
};

enum class ConditionOp { Set, True, False, Greater, Less, Equals, NotEquals };

template <>
struct EnumNames<ConditionOp> {
    static constexpr std::string_view typeName = "condition";
    static constexpr std::array<std::string_view, 7> names{"set", "true", "false", "greater", "less", "equals",
                                                           "notEquals"};
};

struct AnimatorParameter {
    std::string name;
    std::uint64_t hash = 0;
    ParameterType type = ParameterType::Float;
    bool defaultBool = false;
    float defaultFloat = 0.f;
    int defaultInt = 0;
};

struct TransitionCondition {
    int parameter = -1;
    ConditionOp op = ConditionOp::Set;
    float floatValue = 0.f;
    int intValue = 0;
};

struct StateTransition {
    int target = -1;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.f;
    float blendDuration = 0.f;
    bool interruptible = false;
    bool canReenter = false;  // any-state transitions only
};

struct StateBehaviourEntry {
    const StateBehaviourType* type = nullptr;
    std::shared_ptr<const StateBehaviour> prototype;  // copied for each animator
};

struct AnimatorState {
    std::string name;
    std::uint64_t hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // may be empty
    float speed = 1.f;
    bool loop = false;
    std::vector<StateBehaviourEntry> behaviours;
    std::vector<StateTransition> transitions;
    std::vector<int> boneTracks;  // for each bone of the controller, the clip's track or -1

    float length() const { return clip ? clip->length() : 1.f; }
};

class AnimatorController {
public:
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

    // nullptr when there is no such controller; a malformed file (or one of its clips) throws
    // LoadError.
    static std::shared_ptr<const AnimatorController> find(Resources& resources, std::string_view name);
    // Clips are looked up through `clips` (nullptr for an unknown name); `resources`, when
    // given, serves behaviour fields that name assets.
    static std::shared_ptr<const AnimatorController> parse(const JsonDocument& doc, std::string name,
                                                           const ClipSource& clips, Resources* resources = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<StateTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    // Every bone any of the clips animates, in order of first appearance.
    const std::vector<std::string>& bones() const { return bones_; }

    int findParameter(HashedName name) const;  // -1 when there is none
    int findState(HashedName name) const;

private:
    struct Index {
        std::uint64_t hash;
        int index;
    };
    static int lookup(const std::vector<Index>& index, HashedName name, const auto& nameOf);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<StateTransition> anyState_;
    int defaultState_ = 0;
    std::vector<std::string> bones_;
    std::vector<Index> parameterIndex_;  // sorted by hash
    std::vector<Index> stateIndex_;
};

}  // namespace engine
