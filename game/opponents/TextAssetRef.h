#pragma once
// A field that names a text asset (assets/text/NAME.txt) and holds its contents once read.
// An empty field is allowed and reads as no text; a name with no file behind it is a load error.
#include <memory>
#include <string>

#include "engine/core/Codec.h"

namespace game {

struct TextAssetRef {
    std::string name;
    std::shared_ptr<const std::string> text;

    explicit operator bool() const { return static_cast<bool>(text); }
};

}  // namespace game

template <>
struct engine::Codec<game::TextAssetRef> {
    static void read(const Json& j, game::TextAssetRef& out, ReadContext& ctx);
    static Json write(const game::TextAssetRef& v) { return v.text ? Json(v.name) : Json(nullptr); }
    static std::string name() { return "text asset"; }
};
