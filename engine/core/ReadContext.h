#pragma once
// Where a value is being read from while a JSON file is turned into objects and records, and
// the declarations every field type's reader and writer share. Light: it names Json without
// bringing the JSON library; the readers themselves are in Codec.h.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class JsonDocument;
class Resources;
class Object;
class Component;
class TypeInfo;

// Where a value is being read from, and the references to resolve once all objects exist.
class ReadContext {
public:
    ReadContext(const JsonDocument& doc, Resources* resources) : doc_(doc), resources_(resources) {}

    const JsonDocument& document() const { return doc_; }
    Resources* resources() const { return resources_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& field() const { return field_; }

    [[noreturn]] void fail(const std::string& message) const;

    // Enters a member or element for the duration of a scope (restores on destruction).
    class Scope {
    public:
        Scope(ReadContext& ctx, std::string_view segment, bool isField);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& ctx_;
        std::size_t pointerLength_;
        std::size_t fieldLength_;
    };

    // Sets an absolute position (a JSON pointer) for the duration of a scope.
    class At {
    public:
        At(ReadContext& ctx, std::string pointer) : ctx_(ctx), previous_(std::move(ctx.pointer_)) {
            ctx.pointer_ = std::move(pointer);
        }
        ~At() { ctx_.pointer_ = std::move(previous_); }
        At(const At&) = delete;
        At& operator=(const At&) = delete;

    private:
        ReadContext& ctx_;
        std::string previous_;
    };

    // An object reference, resolved once the whole file has been built. `assign` returns an
    // error message (or empty) so that a wrong kind of target is reported at the field.
    using RefAssigner = std::function<std::string(Object* target)>;
    void deferReference(std::string target, RefAssigner assign);

    struct PendingReference {
        std::string target;
        std::string pointer;
        std::string field;
        RefAssigner assign;
    };
    std::vector<PendingReference>& pendingReferences() { return pending_; }

private:
    const JsonDocument& doc_;
    Resources* resources_;
    std::string pointer_;
    std::string field_;
    std::vector<PendingReference> pending_;
};

template <class T, class Enable = void>
struct Codec;  // read(const Json&, T&, ReadContext&), write(const T&) -> Json, name()

// Enumerations list their member names, index = value: template<> struct EnumNames<E> { static constexpr std::array names{...}; };
template <class E>
struct EnumNames;

template <class T>
concept HasEnumNames = requires { EnumNames<T>::names; };

}  // namespace engine
