#pragma once
// The second ad network's driver. The orchestrator turns to it when a full-screen ad is
// wanted and no primary interstitial is ready, and for every rewarded-video request: it
// initialises the network with the game identifier of the remote configuration, walks the
// interstitial chain "inter_1" -> "inter_2" -> "inter_3" on load failures, shows each
// placement the moment it has loaded, freezes the game while the ad is on screen and then
// restores the time scale the ad found and brings up the network's banner.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/services/PlacementListener.h"
#include "game/ads/RewardedVideoEvent.h"

namespace engine {
class PlacementAdNetwork;
}

namespace game {

class FallbackAdLoad : public engine::Component, public engine::PlacementListener {
public:
    // Rewarded-completion events for screens to subscribe to, from any thread. No path of the
    // game raises them: a completed video grants nothing.
    static inline RewardedVideoEvent onRewardedVideoAdCompletedEvent;
    static inline RewardedVideoEvent onRewardedVideoAdCompletedEvent2;
    static inline RewardedVideoEvent onRewardedVideoAdCompletedEvent3;
    static inline RewardedVideoEvent onRewardedVideoAdCompletedEvent4;
    static inline RewardedVideoEvent onRewardedVideoAdCompletedEvent5;
    static inline RewardedVideoEvent onRewardedVideoAdCompletedEvent6;

    static inline engine::Ref<FallbackAdLoad> instance;  // the last one created

    int Id = 0;  // which rewarded-completion event a rewarded video belongs to
    std::string _androidGameId;
    std::string _iOSGameId;  // not used on this platform
    std::string _gameId;
    bool _testMode = true;

    static constexpr const char* kInterstitials[3] = {"inter_1", "inter_2", "inter_3"};
    static constexpr const char* kRewardedVideo = "rewardedVideo";
    static constexpr const char* kRewardedPlacement = "Rewarded_Android";
    static constexpr const char* kBannerPlacement = "Banner_Android";

    void onCreate() override;
    void onDestroy() override;

    void InitializeAds();
    void LoadInerstitialAd(int id);
    void LoadRewardedAd(int a);
    void LoadBannerAd();

    // The network's reports.
    void onInitializationComplete() override;
    void onInitializationFailed(engine::AdFailure error, const std::string& message) override;
    void onPlacementLoaded(const std::string& placement) override;
    void onPlacementFailedToLoad(const std::string& placement, engine::AdFailure error,
                                 const std::string& message) override;
    void onShowFailure(const std::string& placement, engine::AdFailure error, const std::string& message) override;
    void onShowStart(const std::string& placement) override;
    void onShowClick(const std::string& placement) override;
    void onShowComplete(const std::string& placement, engine::PlacementCompletion state) override;

    static void describe(engine::Describe<FallbackAdLoad>& d);

private:
    engine::PlacementAdNetwork* network() const;
    void showEnded(const std::string& placement);

    // The time scale found when the first of the shows still in flight was asked for: what
    // the game returns to once they have all ended, however they ended.
    float scaleBeforeAds_ = 1.f;
    std::vector<std::string> showsInFlight_;
};

}  // namespace game
