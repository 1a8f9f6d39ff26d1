#pragma once
// What one quality level costs the renderer. Levels are chosen by index (0 is the cheapest).
#include <span>
#include <string_view>

namespace engine {

struct QualityLevel {
    std::string_view name;
    int shadowMapSize = 0;    // texels per side; 0 turns shadows off
    int shadowTaps = 1;       // filtered lookups per pixel: 1 (hard-ish edge) or 4 (soft)
    int msaaSamples = 1;      // 1 = no multisampling
    float renderScale = 1.f;  // the 3D view's resolution relative to the window (the UI is always full size)
    bool depthPrepass = false;  // depth first, so that hidden pixels are never shaded: pays at full size
    bool perPixelLighting = true;  // false: lit at the vertices, a fraction of the work per pixel
    bool fog = true;               // distance fog of the cameras that ask for it
    bool smoothEdges = false;      // a full-screen anti-aliasing pass over the 3D view (without multisampling)
    // Round built-in shapes whose round section is fewer pixels across than these are drawn
    // with the coarse or the rough shapes; 0: never.
    int coarseShapesBelow = 0;
    int roughShapesBelow = 0;
    friend bool operator==(const QualityLevel&, const QualityLevel&) = default;
};

// Low, Medium, High.
std::span<const QualityLevel> qualityLevels();

}  // namespace engine
