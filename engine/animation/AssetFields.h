#pragma once
// Reading the members of one JSON object of an animation asset (controller, clip, curve).
// Unknown members are errors, so a misspelt key is reported rather than silently ignored;
// every error names the file, the position and the field through the ReadContext.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Codec.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Resources.h"

namespace engine {

class AssetFields {
public:
    AssetFields(ReadContext& ctx, const Json& object, std::initializer_list<std::string_view> allowed);

    bool has(std::string_view key) const { return object_.contains(std::string(key)); }
    const Json& value(std::string_view key) const { return object_[std::string(key)]; }
    ReadContext& context() const { return ctx_; }

    template <class T>
    T required(std::string_view key) const {
        ReadContext::Scope scope(ctx_, key, true);
        if (!has(key)) ctx_.fail("missing");
        T out{};
        Codec<T>::read(value(key), out, ctx_);
        return out;
    }

    template <class T>
    T optional(std::string_view key, T fallback) const {
        if (!has(key)) return fallback;
        ReadContext::Scope scope(ctx_, key, true);
        T out{};
        Codec<T>::read(value(key), out, ctx_);
        return out;
    }

    // An error at the member `key` (which may be missing).
    [[noreturn]] void fail(std::string_view key, const std::string& message) const;

private:
    ReadContext& ctx_;
    const Json& object_;
};

// Runs `each(index, element)` for the elements of the array member `key` (absent = empty),
// with the context positioned on each element.
template <class F>
void forEachElement(const AssetFields& fields, std::string_view key, F&& each) {
    if (!fields.has(key)) return;
    ReadContext& ctx = fields.context();
    ReadContext::Scope member(ctx, key, true);
    const Json& list = fields.value(key);
    if (!list.is_array()) ctx.fail("expected an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReadContext::Scope element(ctx, std::to_string(i), false);
        each(i, list[i]);
    }
}

// Asset names are plain names: no folders and no way out of the asset tree.
bool isPlainAssetName(std::string_view name);

// The parsed file assets/<folder>/<name>.json, or nothing when there is no such file.
// A malformed file throws LoadError.
std::optional<JsonDocument> loadAssetDocument(const Resources& resources, std::string_view folder,
                                              std::string_view name);

}  // namespace engine
