#pragma once
// One call that sets a world up to run as the application: the platform (first system) and,
// unless headless, the window and renderer. Systems added afterwards (input, physics, UI,
// audio) run after the event pump; see installRenderer() about the order of the renderer.
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

struct RuntimeOptions {
    PlatformOptions platform;
    RenderOptions render;
};

struct Runtime {
    Platform& platform;
    RenderSystem* renderer = nullptr;  // null when headless
};

Runtime createRuntime(World& world, RuntimeOptions options = {});

}  // namespace engine
