#pragma once
// The reflection registry: for each component class (and each plain record type) its fields
// with their types and defaults, and for components the methods callable by name. Scenes,
// messages, delayed calls, button bindings and animation events all go through it.
//
// Light: registering a type and looking one up need only this header. The field readers
// (FieldInfo, the bodies of Describe<T>) bring the JSON library and live in Describe.h.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/MethodArg.h"
#include "engine/core/ReadContext.h"

namespace engine {

class Component;
struct FieldInfo;  // Describe.h

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Returns false when the argument cannot be given to the method.
    std::function<bool(Component& self, const MethodArg& arg)> call;
};

// Lets name lookups take a string_view without building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type);
    ~TypeInfo();
    TypeInfo(TypeInfo&&) noexcept;
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    bool canCreate() const { return static_cast<bool>(create_); }
    std::unique_ptr<Component> create() const;

    // Reads the members of a JSON object into an instance. Unknown members are errors, except
    // those listed in `reserved` (keys the caller handles itself, such as "type").
    void readFields(void* self, const Json& object, ReadContext& ctx,
                    std::initializer_list<std::string_view> reserved = {}) const;

private:
    template <class T>
    friend class Describe;
    friend class TypeRegistry;
    std::string name_;
    std::type_index type_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    NameIndex fieldIndex_;
    NameIndex methodIndex_;
    std::function<std::unique_ptr<Component>()> create_;
};

// What a type's static describe() fills in. The member templates are defined in Describe.h,
// which the file holding a describe() body includes; naming Describe<T> needs only this.
template <class T>
class Describe {
public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    template <class M>
    Describe& field(std::string name, M T::*member);
    template <class R>
    Describe& method(std::string name, R (T::*fn)());
    template <class R, class P>
    Describe& method(std::string name, R (T::*fn)(P));
    // Inherit the fields and methods of an already described base class.
    template <class B>
    Describe& base();

private:
    Describe& add(MethodInfo m) {
        info_.methodIndex_[m.name] = info_.methods_.size();
        info_.methods_.push_back(std::move(m));
        return *this;
    }
    TypeInfo& info_;
};

// Registers a class under its own class name, so that the name a scene uses is written once:
//   ENGINE_REGISTER(types, UiButton);   is   types.add<UiButton>("UiButton");
// Name the class unqualified (the call site is inside its namespace). Works with any registry
// that has add<T>(name).
#define ENGINE_REGISTER(registry, Type) (registry).add<Type>(#Type)

// The one registry of the process: type descriptions are static data, set up at start-up.
class TypeRegistry {
public:
    static TypeRegistry& global();

    // Registers a component class under its scene name. Registering twice is harmless.
    template <class T>
    const TypeInfo& add(std::string name) {
        if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
        auto info = std::make_unique<TypeInfo>(std::move(name), std::type_index(typeid(T)));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->create_ = [] { return std::unique_ptr<Component>(new T()); };
        Describe<T> d(*info);
        if constexpr (requires { T::describe(d); }) T::describe(d);
        return store(std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    template <class T>
    const TypeInfo& of() {
        if (auto* info = find(typeid(T))) return *info;
        return add<T>(typeid(T).name());
    }
    std::vector<const TypeInfo*> all() const;

private:
    const TypeInfo& store(std::unique_ptr<TypeInfo> info);
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
};

// Plain records (attack descriptions, settings) reflect their fields the same way.
template <class T>
const TypeInfo& recordInfo() {
    static const TypeInfo info = [] {
        TypeInfo i(typeid(T).name(), typeid(T));
        Describe<T> d(i);
        T::describe(d);
        return i;
    }();
    return info;
}

}  // namespace engine
