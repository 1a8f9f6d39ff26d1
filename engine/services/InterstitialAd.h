#pragma once
// An interstitial of the primary network: a full-screen ad between two screens of the game.
#include "engine/services/FullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(PrimaryAdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, std::move(adUnitId), "Interstitial") {}
};

}  // namespace engine
