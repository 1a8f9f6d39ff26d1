/*
 * Holds one animator's parameter values by position, so that a condition's stored index reaches
 * its value without a name lookup. Reset must come first, as it sets the controller and sizes the
 * list; resolve then turns names into positions, and the condition tests read what was written
 * there. The controller is kept as a plain pointer and must outlive its use here.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void AnimatorParameters::reset(const AnimatorController* controller) {
    controller_ = controller;
    const std::size_t count = controller ? controller->parameters().size() : 0;
    values_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& p = controller->parameters()[i];
        // The flag starts true only for a bool whose default is true, so triggers start unset.
        // Names already warned about are not forgotten.
        values_[i] = {p.type == ParameterType::Bool && p.defaultBool, p.defaultFloat, p.defaultInt};
    }
}

// Callers must check for -1 before using at, which does no range check. The name's hash is the
// warning key for all three failures, so one name is logged once, whatever the reason.
int AnimatorParameters::resolve(HashedName name, ParameterType type, std::string_view owner) const {
    const auto typeName = [](ParameterType t) { return std::string(EnumNames<ParameterType>::names[static_cast<std::size_t>(t)]); };
    if (!controller_) {
        warnOnce(name.hash(), "animator on '" + std::string(owner) + "' has no controller; parameter '" +
                                  std::string(name.text()) + "' ignored");
        return -1;
    }
    const int index = controller_->findParameter(name);
    if (index < 0) {
        warnOnce(name.hash(), "animator on '" + std::string(owner) + "': controller '" + controller_->name() +
                                  "' has no parameter '" + std::string(name.text()) + "'");
        return -1;
    }
    const ParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        warnOnce(name.hash(), "animator on '" + std::string(owner) + "': parameter '" + std::string(name.text()) +
                                  "' is a " + typeName(actual) + ", not a " + typeName(type));
        return -1;
    }
    return index;
}

void AnimatorParameters::warnOnce(std::uint64_t key, const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::warning(text);
}

bool AnimatorParameters::holds(const TransitionCondition& c) const {
    const Value& v = at(c.parameter);
    switch (c.op) {
        case ConditionOp::Set:
        case ConditionOp::True: return v.flag;
        case ConditionOp::False: return !v.flag;
        // Both number types share this op, so the parameter's type picks the field to compare. The
        // test is strict: an int of 3 is not greater than 3.
        case ConditionOp::Greater:
            return controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == ParameterType::Int
                       ? v.integer > c.intValue
                       : v.number > c.floatValue;
        case ConditionOp::Less:
            return controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == ParameterType::Int
                       ? v.integer < c.intValue
                       : v.number < c.floatValue;
        case ConditionOp::Equals: return v.integer == c.intValue;
        case ConditionOp::NotEquals: return v.integer != c.intValue;
    }
    return false;
}

bool AnimatorParameters::holdsAll(const StateTransition& t) const {
    for (const auto& c : t.conditions)
        if (!holds(c)) return false;
    return true;
}

// Meant for the transition actually taken; testing conditions changes no flag, so a trigger
// survives transitions that did not hold.
void AnimatorParameters::consumeTriggers(const StateTransition& t) {
    for (const auto& c : t.conditions)
        if (c.op == ConditionOp::Set) at(c.parameter).flag = false;
}

}  // namespace engine
