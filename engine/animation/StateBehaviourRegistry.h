#pragma once
// The behaviour types that controllers may name in a state's "behaviours" list:
//   { "type": "StateMachineFunctions", "NotifyAnimatorOnFinish": true }
// Game code registers its own types at start-up:
//   ENGINE_REGISTER(engine::StateBehaviourRegistry::global(), StateMachineFunctions);
// A type needs a default constructor and a copy constructor (each animator gets a copy of
// the controller's instance) and, when it has fields, a static describe(Describe<T>&).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/animation/StateBehaviour.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct StateBehaviourType {
    StateBehaviourType(std::string typeName, std::type_index type) : name(typeName), info(std::move(typeName), type) {}

    std::string name;
    TypeInfo info;  // the fields, read with info.readFields
    std::function<std::unique_ptr<StateBehaviour>()> create;
    std::function<std::unique_ptr<StateBehaviour>(const StateBehaviour&)> copy;
};

class StateBehaviourRegistry {
public:
    static StateBehaviourRegistry& global();

    // Registering a name twice keeps the first registration.
    template <class T>
    const StateBehaviourType& add(std::string name) {
        static_assert(std::is_base_of_v<StateBehaviour, T>, "a state behaviour derives from engine::StateBehaviour");
        if (auto* existing = find(name)) return *existing;
        auto type = std::make_unique<StateBehaviourType>(name, std::type_index(typeid(T)));
        Describe<T> d(type->info);
        if constexpr (requires { T::describe(d); }) T::describe(d);
        type->create = [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); };
        type->copy = [](const StateBehaviour& from) {
            return std::unique_ptr<StateBehaviour>(std::make_unique<T>(static_cast<const T&>(from)));
        };
        return store(std::move(type));
    }

    const StateBehaviourType* find(std::string_view name) const;

private:
    const StateBehaviourType& store(std::unique_ptr<StateBehaviourType> type);
    std::unordered_map<std::string, std::unique_ptr<StateBehaviourType>> types_;
};

}  // namespace engine
