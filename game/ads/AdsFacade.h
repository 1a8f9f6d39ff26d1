#pragma once
// The one door from the screens to the ads. Every operation forwards to the ad
// orchestrator's placements once the orchestrator exists, and does nothing before that (the
// first seconds after launch). It is also a component, so that scenes may carry it; as one
// it does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class AdsFacade : public engine::Component {
public:
    // Placement identifiers for callers to pass; nothing assigns them and the operations
    // ignore them.
    static inline std::string _interstitialOnGpEndId;
    static inline std::string _SingleVSMultiplayerId;

    static void showBanner();                // top-left stack
    static void showBanner2();               // top-right stack
    static void showBigBanner();             // top-left large stack
    static void showBigBanner_TopLeft();     // top-left large stack
    static void showBigBanner_BottomLeft();  // bottom-left large stack
    static void hideBanner();                // top-left stack
    static void hideBanner2();               // bottom-left, then top-right stack
    static void hideBigBanner();             // every large placement
    static void showAd(const std::string& AdUnitID);  // an interstitial
    static void ShowRewardedVideo(const std::string& AdUnitID);
    static void showRewardVideo(const std::string& AdUnitID);
    static void loadRewardedVideo(const std::string& id);
    static void reportApplicationOpen();
    static void showLogs(bool enable);

    // Whether an orchestrator exists to forward to.
    static bool orchestratorPresent();

    static void describe(engine::Describe<AdsFacade>&) {}
};

}  // namespace game
