/*
 * Resolves a controller name from JSON to the shared controller asset while the field is being
 * read. Null or an empty string gives an empty reference, and a name that finds nothing fails the
 * read.
 */
#include "engine/animation/ControllerRef.h"

#include "engine/core/Resources.h"

namespace engine {

void Codec<ControllerRef>::read(const Json& j, ControllerRef& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.fail("expected a controller name");
    if (!ctx.resources()) ctx.fail("controllers cannot be referenced here");
    const auto name = j.get<std::string>();
    out.asset = AnimatorController::find(*ctx.resources(), name);
    if (!out.asset)
        ctx.fail("no controller named '" + name + "' (" + Resources::displayName("controllers", name, ".json") + ")");
}

}  // namespace engine
