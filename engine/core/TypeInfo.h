#pragma once
// The reflection registry: for each component class (and each plain record type) its fields
// with their types and defaults, and for components the methods callable by name. Scenes,
// messages, delayed calls, button bindings and animation events all go through it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/MethodArg.h"

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    std::string typeName;
    Json defaultValue;
    std::function<void(void* self, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* self)> write;
    // Set for object-reference fields: lets code set the field by name at run time.
    std::function<void(void* self, const ObjectRef& value)> assignObject;
};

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
    TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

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

namespace detail {
template <class P>
bool convertArg(const MethodArg& arg, P& out);
template <class P>
constexpr ArgKind argKindOf();
}  // namespace detail

// What a type's static describe() fills in.
template <class T>
class Describe {
public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    template <class M>
    Describe& field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.typeName = Codec<M>::name();
        if constexpr (std::is_default_constructible_v<T>) {
            const T prototype{};
            f.defaultValue = Codec<M>::write(prototype.*member);
        }
        f.read = [member](void* self, const Json& value, ReadContext& ctx) {
            Codec<M>::read(value, static_cast<T*>(self)->*member, ctx);
        };
        f.write = [member](const void* self) { return Codec<M>::write(static_cast<const T*>(self)->*member); };
        if constexpr (std::is_same_v<M, ObjectRef>)
            f.assignObject = [member](void* self, const ObjectRef& value) { static_cast<T*>(self)->*member = value; };
        info_.fieldIndex_[name] = info_.fields_.size();
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    template <class R>
    Describe& method(std::string name, R (T::*fn)()) {
        MethodInfo m;
        m.name = name;
        m.arg = ArgKind::None;
        m.call = [fn](Component& self, const MethodArg&) {
            (static_cast<T&>(self).*fn)();
            return true;
        };
        return add(std::move(m));
    }

    template <class R, class P>
    Describe& method(std::string name, R (T::*fn)(P)) {
        using Param = std::remove_cvref_t<P>;
        MethodInfo m;
        m.name = name;
        m.arg = detail::argKindOf<Param>();
        m.call = [fn](Component& self, const MethodArg& arg) {
            Param value{};
            if (!detail::convertArg(arg, value)) return false;
            (static_cast<T&>(self).*fn)(value);
            return true;
        };
        return add(std::move(m));
    }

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

template <class T>
template <class B>
Describe<T>& Describe<T>::base() {
    const TypeInfo& b = TypeRegistry::global().of<B>();
    for (const auto& f : b.fields()) {
        info_.fieldIndex_[f.name] = info_.fields_.size();
        FieldInfo copy = f;
        // Base fields address the base sub-object.
        copy.read = [read = f.read](void* self, const Json& v, ReadContext& ctx) {
            read(static_cast<B*>(static_cast<T*>(self)), v, ctx);
        };
        copy.write = [write = f.write](const void* self) {
            return write(static_cast<const B*>(static_cast<const T*>(self)));
        };
        if (f.assignObject)
            copy.assignObject = [assign = f.assignObject](void* self, const ObjectRef& value) {
                assign(static_cast<B*>(static_cast<T*>(self)), value);
            };
        info_.fields_.push_back(std::move(copy));
    }
    for (const auto& m : b.methods()) {
        info_.methodIndex_[m.name] = info_.methods_.size();
        info_.methods_.push_back(m);
    }
    return *this;
}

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

template <class T>
    requires requires(Describe<T>& d) { T::describe(d); } && (!std::is_base_of_v<Component, T>)
struct Codec<T> {
    static void read(const Json& j, T& out, ReadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object");
        recordInfo<T>().readFields(&out, j, ctx);
    }
    static Json write(const T& v) {
        Json out = Json::object();
        for (const auto& f : recordInfo<T>().fields()) out[f.name] = f.write(&v);
        return out;
    }
    static std::string name() { return T::kRecordName; }
};

namespace detail {
template <class P>
constexpr ArgKind argKindOf() {
    if constexpr (std::is_same_v<P, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<P, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<P, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<P, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<P, ObjectRef>) return ArgKind::Object;
    else static_assert(sizeof(P) == 0, "unsupported argument type for a method called by name");
}

template <class P>
bool convertArg(const MethodArg& arg, P& out) {
    if constexpr (std::is_same_v<P, int> || std::is_same_v<P, bool>) {
        if (auto* i = std::get_if<int>(&arg)) { out = static_cast<P>(*i); return true; }
        if (auto* f = std::get_if<float>(&arg)) { out = static_cast<P>(*f); return true; }
        return false;
    } else if constexpr (std::is_same_v<P, float>) {
        if (auto* f = std::get_if<float>(&arg)) { out = *f; return true; }
        if (auto* i = std::get_if<int>(&arg)) { out = static_cast<float>(*i); return true; }
        return false;
    } else if constexpr (std::is_same_v<P, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) { out = *s; return true; }
        return false;
    } else {
        if (auto* o = std::get_if<ObjectRef>(&arg)) { out = *o; return true; }
        return false;
    }
}
}  // namespace detail

}  // namespace engine
