#pragma once
// Puts the two test ad networks and their overlay into a world.
#include "engine/services/AdSimulationSettings.h"

namespace engine {

class World;
class TestAdOverlay;
class PrimaryAdNetwork;
class PlacementAdNetwork;

struct AdNetworks {
    TestAdOverlay& overlay;
    PrimaryAdNetwork& primary;
    PlacementAdNetwork& second;
};

AdNetworks installAdNetworks(World& world, const AdSimulationSettings& settings = {});

}  // namespace engine
