#pragma once
// A field that names an object template; read from the template's name.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/ReadContext.h"

namespace engine {

class Template;

struct TemplateRef {
    std::shared_ptr<const Template> asset;
    const Template* get() const { return asset.get(); }
    explicit operator bool() const { return static_cast<bool>(asset); }
    std::string name() const;
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.asset == b.asset; }
};

template <>
struct Codec<TemplateRef> {
    static void read(const Json& j, TemplateRef& out, ReadContext& ctx);
    static Json write(const TemplateRef& v);
    static std::string name() { return "template"; }
};

}  // namespace engine
