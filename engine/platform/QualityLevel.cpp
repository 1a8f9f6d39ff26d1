#include "engine/platform/QualityLevel.h"

#include <array>

namespace engine {

std::span<const QualityLevel> qualityLevels() {
    // Low is for weak phones (and software renderers): no shadows and a smaller 3D view;
    // Medium adds shadows and a depth pre-pass; High soft shadow edges and antialiasing.
    static constexpr std::array<QualityLevel, 3> levels{{
        {"Low", 0, 1, 1, 1.f, false, false},
        {"Medium", 1024, 1, 1, 1.f, true, true},
        {"High", 2048, 4, 4, 1.f, true, true},
    }};
    return levels;
}

}  // namespace engine
