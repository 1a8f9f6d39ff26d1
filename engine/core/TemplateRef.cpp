/*
 * Reads a template field by looking its name up in Resources and writes it back as that name; an
 * empty reference is written as null, which reads back as empty.
 */
#include "engine/core/TemplateRef.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace engine {

std::string TemplateRef::name() const { return asset ? asset->name() : std::string(); }

void Codec<TemplateRef>::read(const Json& j, TemplateRef& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = {};
        return;
    }
    // fail() does not return, so each step may rely on the checks before it.
    if (!j.is_string()) ctx.fail("expected a template name");
    if (!ctx.resources()) ctx.fail("templates cannot be referenced here");
    out.asset = ctx.resources()->findTemplate(j.get<std::string>());
    if (!out.asset) ctx.fail("no template named '" + j.get<std::string>() + "'");
}

Json Codec<TemplateRef>::write(const TemplateRef& v) { return v ? Json(v.name()) : Json(nullptr); }

}  // namespace engine
