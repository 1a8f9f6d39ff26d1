#include "engine/services/AdNetworks.h"

#include "engine/core/Services.h"
#include "engine/services/PlacementAdNetwork.h"
#include "engine/services/PrimaryAdNetwork.h"
#include "engine/services/TestAdOverlay.h"

namespace engine {

AdNetworks installAdNetworks(World& world, const AdSimulationSettings& settings) {
    // The overlay first: the networks draw on it and are torn down before it.
    Services& services = servicesOf(world);
    auto& overlay = services.emplace<TestAdOverlay>(world, settings.countdown);
    auto& primary = services.emplace<PrimaryAdNetwork>(world, overlay, settings.primary);
    auto& second = services.emplace<PlacementAdNetwork>(world, overlay, settings.second, settings.secondInitLatency,
                                                         settings.secondInitFailure);
    return {overlay, primary, second};
}

}  // namespace engine
