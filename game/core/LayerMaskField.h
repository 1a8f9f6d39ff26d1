#pragma once
// A set of layers as a data field: written as a list of layer names
// (["Environment", "Default"]) or as the bit mask itself.
#include <string>

#include "engine/core/Codec.h"
#include "engine/core/Layers.h"

namespace game {

struct LayerMaskField {
    engine::LayerMask mask = 0;

    bool contains(int layer) const { return layer >= 0 && layer < engine::kLayerCount && (mask & engine::maskOf(layer)); }
    friend bool operator==(const LayerMaskField&, const LayerMaskField&) = default;
};

}  // namespace game

template <>
struct engine::Codec<game::LayerMaskField> {
    static void read(const Json& j, game::LayerMaskField& out, ReadContext& ctx);
    static Json write(const game::LayerMaskField& v);
    static std::string name() { return "layer mask"; }
};
