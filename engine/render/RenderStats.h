#pragma once
// What the last frame drew; for benchmarks, tests and a developer overlay.
namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int partsDrawn = 0;
    int partsCulled = 0;
    int partsCoarse = 0;  // drawn with the coarse or rough built-in shapes (thin on screen at a level that asks for it)
    int shadowCasters = 0;
    int billboardsDrawn = 0;
    int uiTriangles = 0;
};

}  // namespace engine
