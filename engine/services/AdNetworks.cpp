#include "engine/services/AdNetworks.h"

#include "engine/core/World.h"
#include "engine/services/PlacementAdNetwork.h"
#include "engine/services/PrimaryAdNetwork.h"
#include "engine/services/TestAdOverlay.h"

namespace engine {

AdNetworks installAdNetworks(World& world, const AdSimulationSettings& settings) {
    // The overlay first: the networks draw on it and are torn down before it.
    auto& overlay = world.emplace<TestAdOverlay>(world, settings.countdown);
    auto& primary = world.emplace<PrimaryAdNetwork>(world.time(), overlay, settings.primary);
    auto& second = world.emplace<PlacementAdNetwork>(world.time(), overlay, settings.second, settings.secondInitLatency,
                                                      settings.secondInitFailure);
    return {overlay, primary, second};
}

}  // namespace engine
