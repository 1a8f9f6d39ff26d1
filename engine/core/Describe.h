/*
 * Stores typed member and method pointers as type-erased functions in info_, so that code knowing
 * only a name and an untyped pointer can read, write or call them. field() wraps the member's
 * Codec, method() wraps the conversion of a MethodArg, and base() copies a base type's entries
 * with a pointer adjustment. Records have a Codec of their own built on recordInfo<T>(), so they
 * can be fields or vector elements of other records. Nothing checks the untyped pointers: each
 * must point to the described type itself.
 */
#pragma once
// The bodies of Describe<T>: how a describe() call turns member pointers into field readers and
// writers and method pointers into calls by name. Included by the files that hold describe()
// bodies (and by code reading records); it brings the JSON library and every field codec.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Codec.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace detail {
// Declared ahead because method() uses these qualified names before their definitions further
// down.
template <class P>
bool convertArg(const MethodArg& arg, P& out);
template <class P>
constexpr ArgKind argKindOf();
}  // namespace detail

template <class T>
template <class M>
Describe<T>& Describe<T>::field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.typeName = Codec<M>::name();
    // The default comes from a freshly built T and so reflects its member initialisers; T's
    // constructor runs once per field() call. A type that cannot be default-constructed gets no
    // default value.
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
    // The size before push_back is the index of the new entry: the third field gets 2. When a name
    // is used twice the index points to the later entry, though both stay in fields_.
    info_.fieldIndex_[name] = info_.fields_.size();
    info_.fields_.push_back(std::move(f));
    return *this;
}

template <class T>
template <class R>
Describe<T>& Describe<T>::method(std::string name, R (T::*fn)()) {
    MethodInfo m;
    m.name = name;
    m.arg = ArgKind::None;
    // Runs whatever argument is passed, and drops the method's result.
    m.call = [fn](Component& self, const MethodArg&) {
        (static_cast<T&>(self).*fn)();
        return true;
    };
    return add(std::move(m));
}

// Param is P without const and reference, so a method taking const std::string& is matched as
// std::string and gets a local copy of the argument.
template <class T>
template <class R, class P>
Describe<T>& Describe<T>::method(std::string name, R (T::*fn)(P)) {
    using Param = std::remove_cvref_t<P>;
    MethodInfo m;
    m.name = name;
    m.arg = detail::argKindOf<Param>();
    m.call = [fn](Component& self, const MethodArg& arg) {
        Param value{};
        // Returns before the call, so an unsuitable argument has no effect on the component.
        if (!detail::convertArg(arg, value)) return false;
        (static_cast<T&>(self).*fn)(value);
        return true;
    };
    return add(std::move(m));
}

// Appends B's entries at the point of the call, so a field of the same name described afterwards
// takes over its place in fieldIndex_.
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
        // The inner cast restores the T pointer and the outer one moves it to the B part, which
        // need not start at the same address when T has several bases. The original function is
        // captured by value, so the copy does not depend on B's entry.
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
        // Methods need no adjustment: their call takes a Component& and casts it to B itself.
        info_.methods_.push_back(m);
    }
    return *this;
}

// Chosen for types with a static describe(); components are excluded, as fields refer to them
// through Ref.
template <class T>
    requires requires(Describe<T>& d) { T::describe(d); } && (!std::is_base_of_v<Component, T>)
struct Codec<T> {
    static void read(const Json& j, T& out, ReadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object");
        recordInfo<T>().readFields(&out, j, ctx);
    }
    static Json write(const T& v) {
        Json out = Json::object();
        // Fields are written even when they hold their default value.
        for (const auto& f : recordInfo<T>().fields()) out[f.name] = f.write(&v);
        return out;
    }
    static std::string name() { return T::kRecordName; }
};

// A reference to a component: the id of an object in the same file that carries one.
template <class C>
    requires std::is_base_of_v<Component, C>
void Codec<Ref<C>>::read(const Json& j, Ref<C>& out, ReadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.fail("expected the id of an object in this file");
    if (j.get<std::string>().empty()) {
        out.reset();
        return;
    }
    // Deferred because the object may come later in the file than the reference to it. The
    // callback keeps a reference to out, which must not move before it runs; the text it returns
    // is the error, and an empty one means success.
    ctx.deferReference(j.get<std::string>(), [&out](Object* target) -> std::string {
        C* c = target->component<C>();
        if (!c) return "object '" + target->name() + "' has no component of the expected type";
        out = Ref<C>(c);
        return {};
    });
}

namespace detail {
// The type must match exactly, so a double parameter does not compile. The condition sizeof(P) ==
// 0 depends on P, which keeps the assertion from firing until this branch is instantiated for an
// unsupported type.
template <class P>
constexpr ArgKind argKindOf() {
    if constexpr (std::is_same_v<P, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<P, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<P, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<P, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<P, ObjectRef>) return ArgKind::Object;
    else static_assert(sizeof(P) == 0, "unsupported argument type for a method called by name");
}

// Numbers convert between int, float and bool, while strings and object references must match
// exactly. On false, out is left untouched.
template <class P>
bool convertArg(const MethodArg& arg, P& out) {
    if constexpr (std::is_same_v<P, int> || std::is_same_v<P, bool>) {
        if (auto* i = std::get_if<int>(&arg)) { out = static_cast<P>(*i); return true; }
        // Conversion to int drops the fraction, 2.9 becoming 2, whereas for bool any nonzero value
        // such as 0.5 is true.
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
