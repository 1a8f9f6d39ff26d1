/*
 * Converts a layer set between JSON and a bit mask. Reading takes a number or a list of names;
 * writing produces the list, so a mask read as a number comes back as names.
 */
#include "game/core/LayerMaskField.h"

void engine::Codec<game::LayerMaskField>::read(const Json& j, game::LayerMaskField& out, ReadContext& ctx) {
    if (j.is_number_unsigned() || j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        // An unsigned value too big for 64 signed bits turns negative in the conversion and is
        // refused here too.
        if (v < 0 || v > static_cast<std::int64_t>(kAllLayers)) ctx.fail("a layer mask must fit in 32 bits");
        out.mask = static_cast<LayerMask>(v);
        return;
    }
    if (!j.is_array()) ctx.fail("expected a list of layer names");
    LayerMask mask = 0;
    for (const auto& entry : j) {
        if (!entry.is_string()) ctx.fail("expected a list of layer names");
        const auto name = entry.get<std::string>();
        const int index = layerIndex(name);
        if (index < 0) ctx.fail("'" + name + "' is not a layer");
        // A name listed twice sets the same bit again.
        mask |= maskOf(index);
    }
    out.mask = mask;
}

engine::Json engine::Codec<game::LayerMaskField>::write(const game::LayerMaskField& v) {
    Json names = Json::array();
    for (int i = 0; i < kLayerCount; ++i)
        if (v.mask & maskOf(i)) {
            const std::string_view name = layerName(i);
            names.push_back(name.empty() ? "Layer" + std::to_string(i) : std::string(name));
        }
    return names;
}
