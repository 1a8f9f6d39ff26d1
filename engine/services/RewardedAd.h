#pragma once
// A rewarded ad of the primary network: `rewardEarned` is raised, before `closed`, only when
// the player watched it to the end of its countdown.
#include "engine/services/FullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
public:
    RewardedAd(PrimaryAdNetwork& network, std::string adUnitId)
        : FullScreenAd(network, std::move(adUnitId), "Rewarded video") {}

    Event<> rewardEarned;

protected:
    void watchedToEnd() override { rewardEarned.raise(); }
};

}  // namespace engine
