/*
 * Checks the members of a JSON object from an asset, and finds and parses the asset's file.
 * Constructing an AssetFields refuses a non-object first and then any member outside the allowed
 * list, so later reads through it deal only with known keys. A ReadContext::Scope for the key has
 * to be open when fail runs, because the scope is what places the error at that member.
 */
#include "engine/animation/AssetFields.h"

#include <filesystem>

namespace engine {

AssetFields::AssetFields(ReadContext& ctx, const Json& object, std::initializer_list<std::string_view> allowed)
    : ctx_(ctx), object_(object) {
    if (!object.is_object()) ctx.fail("expected an object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (auto a : allowed) known = known || a == key;
        if (known) continue;
        std::string expected;
        for (auto a : allowed) expected += (expected.empty() ? "" : ", ") + std::string(a);
        ReadContext::Scope scope(ctx, key, true);
        ctx.fail("unknown member (expected one of: " + expected + ")");
    }
}

void AssetFields::fail(std::string_view key, const std::string& message) const {
    ReadContext::Scope scope(ctx_, key, true);
    ctx_.fail(message);
}

bool isPlainAssetName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

std::optional<JsonDocument> loadAssetDocument(const Resources& resources, std::string_view folder,
                                              std::string_view name) {
    // Tested before the path is built, so a name such as "../x" yields nullopt without touching
    // the file system.
    if (!isPlainAssetName(name)) return std::nullopt;
    const auto path = resources.pathOf(folder, name, ".json");
    if (!std::filesystem::exists(path)) return std::nullopt;
    return JsonDocument::load(path, Resources::displayName(folder, name, ".json"));
}

}  // namespace engine
