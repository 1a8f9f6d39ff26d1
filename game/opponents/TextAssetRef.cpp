/*
 * Reads a text asset field from JSON into its name and loaded contents; copies of the result share
 * one string.
 */
#include "game/opponents/TextAssetRef.h"

#include "engine/core/Resources.h"

namespace engine {

void Codec<game::TextAssetRef>::read(const Json& j, game::TextAssetRef& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = {};
        return;
    }
    // Each check guards the lines after it, which use the value unchecked, so fail must not
    // return.
    if (!j.is_string()) ctx.fail("expected the name of a text asset");
    const std::string name = j.get<std::string>();
    if (!ctx.resources()) ctx.fail("text assets cannot be read here");
    auto text = ctx.resources()->text(name);
    if (!text) ctx.fail("no text asset '" + name + "' (" + Resources::displayName("text", name, ".txt") + ")");
    out.name = name;
    out.text = std::make_shared<const std::string>(std::move(*text));
}

}  // namespace engine
