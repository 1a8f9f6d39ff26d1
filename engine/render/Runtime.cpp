/*
 * Installs the platform, then any renderer, into one world.
 */
#include "engine/render/Runtime.h"

namespace engine {

// The headless flag is copied out before options.platform is moved from.
Runtime createRuntime(World& world, RuntimeOptions options) {
    const bool headless = options.platform.headless;
    Platform& platform = installPlatform(world, std::move(options.platform));
    if (headless) return {platform, nullptr};
    return {platform, &installRenderer(world, std::move(options.render))};
}

}  // namespace engine
