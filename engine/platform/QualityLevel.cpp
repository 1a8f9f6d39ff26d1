#include "engine/platform/QualityLevel.h"

#include <array>

namespace engine {

std::span<const QualityLevel> qualityLevels() {
    // Low is for weak phones (and software renderers): no shadows, no fog, light worked out at
    // the vertices, round parts under 72 pixels thick drawn with twelve sides and those under
    // 40 (limbs, heads, ropes) with eight, each outline within about a pixel and a half of the
    // round one, and the 3D view at full size (a smaller one costs a full-screen copy to
    // scale it up, more than it saves); Medium adds shadows, fog, per-pixel light and a depth
    // pre-pass and smoothed edges (one full-screen pass over the 3D view); High soft shadow
    // edges and multisampled edges instead, sharper on thin ropes and limbs.
    static constexpr std::array<QualityLevel, 3> levels{{
        {"Low", 0, 1, 1, 1.f, false, false, false, false, 72, 40},
        {"Medium", 1024, 1, 1, 1.f, true, true, true, true},
        {"High", 2048, 4, 4, 1.f, true, true, true, false},
    }};
    return levels;
}

}  // namespace engine
