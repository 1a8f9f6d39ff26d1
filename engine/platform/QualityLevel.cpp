#include "engine/platform/QualityLevel.h"

#include <array>

namespace engine {

std::span<const QualityLevel> qualityLevels() {
    // Low is for weak phones: no shadows and a smaller 3D view; High adds soft shadow edges
    // and antialiasing.
    static constexpr std::array<QualityLevel, 3> levels{{
        {"Low", 0, 1, 1, 0.75f},
        {"Medium", 1024, 1, 1, 1.f},
        {"High", 2048, 4, 4, 1.f},
    }};
    return levels;
}

}  // namespace engine
