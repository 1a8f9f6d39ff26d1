/*
 * Stores behaviour types by name in a registry created on first use. Each type sits behind its own
 * unique_ptr, so references and pointers to it stay valid when the map rehashes.
 */
#include "engine/animation/StateBehaviourRegistry.h"

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::global() {
    static StateBehaviourRegistry registry;
    return registry;
}

const StateBehaviourType* StateBehaviourRegistry::find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second.get();
}

const StateBehaviourType& StateBehaviourRegistry::store(std::unique_ptr<StateBehaviourType> type) {
    auto& slot = types_[type->name];
    slot = std::move(type);
    return *slot;
}

}  // namespace engine
