/*
 * Maps layer names to indices and back through a table, and parses a number for the slots that
 * have no name.
 */
#include "engine/core/Layers.h"

#include <charconv>

namespace engine {

int layerIndex(std::string_view name) {
    for (std::size_t i = 0; i < kLayerNames.size(); ++i)
        if (kLayerNames[i] == name) return static_cast<int>(i);
    if (name.starts_with("Layer")) {
        int index = -1;
        auto digits = name.substr(5);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The whole rest must parse: "Layer12" gives 12, while "Layer", "Layer12x" and "Layer32"
        // give -1.
        if (ec == std::errc() && end == digits.data() + digits.size() && index >= 0 && index < kLayerCount)
            return index;
    }
    return -1;
}

std::string_view layerName(int index) {
    if (index >= 0 && index < static_cast<int>(kLayerNames.size())) return kLayerNames[index];
    return "";
}

}  // namespace engine
