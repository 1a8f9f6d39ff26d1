/*
 * Gives field types a common static interface of read, write and name, which lets codecs nest: a
 * vector calls the codec of its element, and the glm types share VecCodec. A read checks the shape
 * of the JSON value and reports a mismatch through ctx.fail; the lines after a check use the value
 * as if it had passed, so they count on fail not returning. References to objects and components
 * are resolved only after reading, through the context, and are written as null.
 */
#pragma once
// How a field's value is read from and written to JSON. Specialise Codec<T> for new field
// types; plain records reflect their fields through a static describe(Describe<T>&).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/ReadContext.h"

namespace engine {

template <>
struct Codec<bool> {
    static void read(const Json& j, bool& out, ReadContext& ctx) {
        // Nothing is converted: 0, 1 and "true" are rejected.
        if (!j.is_boolean()) ctx.fail("expected true or false");
        out = j.get<bool>();
    }
    static Json write(bool v) { return v; }
    static std::string name() { return "bool"; }
};

template <>
struct Codec<int> {
    static void read(const Json& j, int& out, ReadContext& ctx) {
        // A number with a fraction part, even 3.0, counts as floating point and is rejected.
        if (!j.is_number_integer()) ctx.fail("expected an integer");
        // Read in 64 bits so that the range is checked before narrowing: 3000000000 is above
        // 2147483647 and fails instead of wrapping.
        const auto v = j.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) ctx.fail("integer out of range");
        out = static_cast<int>(v);
    }
    static Json write(int v) { return v; }
    static std::string name() { return "int"; }
};

template <>
struct Codec<float> {
    static void read(const Json& j, float& out, ReadContext& ctx) {
        // Integers pass too, so 2 reads as 2.0.
        if (!j.is_number()) ctx.fail("expected a number");
        out = j.get<float>();
    }
    static Json write(float v) { return v; }
    static std::string name() { return "float"; }
};

template <>
struct Codec<std::string> {
    static void read(const Json& j, std::string& out, ReadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a string");
        out = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
    static std::string name() { return "string"; }
};

// Needs only operator[] from V, so one template serves vectors of different lengths; the JSON
// array must have exactly N entries.
template <int N>
struct VecCodec {
    template <class V>
    static void read(const Json& j, V& out, ReadContext& ctx) {
        if (!j.is_array() || j.size() != N) ctx.fail("expected an array of " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) {
            if (!j[i].is_number()) ctx.fail("expected an array of " + std::to_string(N) + " numbers");
            // Elements are stored as they are checked: when the third is not a number, the first
            // two of out have already changed.
            out[i] = j[i].get<float>();
        }
    }
    template <class V>
    static Json write(const V& v) {
        Json out = Json::array();
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
};

template <>
struct Codec<glm::vec2> : VecCodec<2> {
    static std::string name() { return "vec2"; }
};
template <>
struct Codec<glm::vec3> : VecCodec<3> {
    static std::string name() { return "vec3"; }
};
// Colours are [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct Codec<glm::vec4> {
    static void read(const Json& j, glm::vec4& out, ReadContext& ctx);
    // The spelling that was read is not kept: "#ff0000" is written back as [1, 0, 0, 1].
    static Json write(const glm::vec4& v) { return VecCodec<4>::write(v); }
    static std::string name() { return "color"; }
};
// Rotations are written as Euler angles in degrees [x, y, z].
template <>
struct Codec<glm::quat> {
    static void read(const Json& j, glm::quat& out, ReadContext& ctx);
    // The angles are recomputed from the quaternion, so they can differ from those read while
    // meaning the same rotation; 370 degrees may come back as 10.
    static Json write(const glm::quat& q);
    static std::string name() { return "rotation"; }
};

// Requires EnumNames<E>, whose names are indexed by value: names[i] belongs to the member with
// value i. The members must therefore count up from 0 without gaps, in the order of the names.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const Json& j, E& out, ReadContext& ctx) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            // With three names, 0 to 2 pass while -1 and 3 fail.
            if (v < 0 || v >= static_cast<std::int64_t>(names.size())) ctx.fail("no member with value " + std::to_string(v));
            out = static_cast<E>(v);
            return;
        }
        if (j.is_string()) {
            const auto s = j.get<std::string>();
            // The match is exact, including case; of two equal names the first wins.
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == s) {
                    out = static_cast<E>(i);
                    return;
                }
            ctx.fail("'" + s + "' is not a member of " + std::string(EnumNames<E>::typeName));
        }
        ctx.fail("expected a member name of " + std::string(EnumNames<E>::typeName));
    }
    static Json write(E v) {
        const auto i = static_cast<std::size_t>(v);
        const auto& names = EnumNames<E>::names;
        // A value without a name is written as a number instead of indexing past the end. A
        // negative one turns into a huge index, takes the same branch, and the cast to int
        // restores it.
        return i < names.size() ? Json(std::string(names[i])) : Json(static_cast<int>(i));
    }
    static std::string name() { return std::string(EnumNames<E>::typeName); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected an array");
        // Clearing first makes resize build fresh elements, so none keeps contents from before the
        // read.
        out.clear();
        // The full size is set before any element is read, because reference codecs hold on to the
        // address of out[i] until they are resolved; growing the vector inside the loop would move
        // the elements.
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope element(ctx, std::to_string(i), false);
            Codec<T>::read(j[i], out[i], ctx);
        }
    }
    static Json write(const std::vector<T>& v) {
        // Created as an array so that an empty vector is written as [] and not as null.
        Json out = Json::array();
        for (const auto& e : v) out.push_back(Codec<T>::write(e));
        return out;
    }
    // Nesting adds a pair of brackets per level: a vector of vectors of int is "int[][]".
    static std::string name() { return Codec<T>::name() + "[]"; }
};

// A reference to an object of the same file, written as that object's "id".
template <>
struct Codec<ObjectRef> {
    static void read(const Json& j, ObjectRef& out, ReadContext& ctx);
    // Null whatever the reference points to; read takes null as no reference.
    static Json write(const ObjectRef&) { return nullptr; }
    static std::string name() { return "object"; }
};

// A reference to a component: the id of an object in the same file that carries one.
template <class C>
    requires std::is_base_of_v<Component, C>
struct Codec<Ref<C>> {
    static void read(const Json& j, Ref<C>& out, ReadContext& ctx);  // defined in Describe.h
    static Json write(const Ref<C>&) { return nullptr; }
    static std::string name() { return "component"; }
};

}  // namespace engine
