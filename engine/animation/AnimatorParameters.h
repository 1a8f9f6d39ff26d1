#pragma once
// The parameter values of one animator, laid out as its controller's parameter list.
// Names are resolved through the controller's hash index; an unknown name, or a name used
// with the wrong type, is logged once per animator and otherwise ignored.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/HashedName.h"

namespace engine {

class AnimatorParameters {
public:
    struct Value {
        bool flag = false;  // bools and triggers
        float number = 0.f;
        int integer = 0;
    };

    // Back to the controller's defaults; triggers unset. Allocates only when the controller
    // has more parameters than the previous one.
    void reset(const AnimatorController* controller);

    // The index of the parameter, or -1 (and one warning naming `owner`) when the controller
    // has none of that name and type.
    int resolve(HashedName name, ParameterType type, std::string_view owner) const;

    Value& at(int index) { return values_[static_cast<std::size_t>(index)]; }
    const Value& at(int index) const { return values_[static_cast<std::size_t>(index)]; }

    bool holds(const TransitionCondition& condition) const;
    bool holdsAll(const StateTransition& transition) const;
    // A transition that is taken resets the triggers among its conditions.
    void consumeTriggers(const StateTransition& transition);

private:
    void warnOnce(std::uint64_t key, const std::string& text) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
    mutable std::vector<std::uint64_t> warned_;  // hashes of the names already logged
};

}  // namespace engine
