#pragma once
// The ad orchestrator: one component in the start-up scene that outlives every later scene.
// At start-up it settles which ad-unit identifiers this run uses (stored by an earlier run, or
// the editor-set ones on the very first run), fetches the remote configuration into the
// preference store, brings up the ad network, requests every ad, and 5 s later moves on to the
// scene of build index 1. The placements themselves (banners, interstitials, rewarded ads) are
// the other half of the class, in its placements source file.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"

namespace engine {
class RemoteConfig;
enum class ConfigOrigin;
}  // namespace engine

namespace game {

class AdsScript : public engine::Component {
public:
    // Set once the remote fetch has completed; from then on it lives until the app ends.
    static inline engine::Ref<AdsScript> instance;

    engine::ObjectRef fallbackAds;  // the object of the second ad network's component

    // Working identifiers of this run.
    std::string BannerId, BannerId1, BannerId2;
    std::string InterstitialID, InterstitialID1, InterstitialID2;
    std::string RewardedID, RewardedID1, RewardedID2;

    std::string MainAppId;  // the ad application identifier
    // Stored identifiers: the editor-set values on the first run, read back from the store.
    std::string MainBannerId, MainNativeId, MainInterstitialID, MainRewardedID;
    std::string TamsoId;  // the second ad network's game identifier
    std::string MainBannerId01, MainInterstitialID01, MainRewardedID01;
    std::string MainBannerId02, MainInterstitialID02, MainRewardedID02;
    // The three sets as fetched from the remote configuration.
    std::string MainBannerId1, MainNativeId1, MainInterstitialID1, MainRewardedID1, TamsoId1;
    std::string MainBannerId11, MainInterstitialID11, MainRewardedID11;
    std::string MainBannerId12, MainInterstitialID12, MainRewardedID12;

    bool PexalOn = true;  // the primary network's banners and interstitials
    bool AdsOn = true;    // every ad placement
    std::string privacyPolicy, moreApps;
    int EnableDelayForLevelSelectionLoadingPanel = 0;
    std::string ShowAdAfterLevel;

    // --- placements (AdsScriptPlacements.cpp) ---
    // A stack is 18 views of one ad unit, size and corner, requested, shown and hidden together.
    static constexpr int kStackSize = 18;
    using View = std::unique_ptr<engine::BannerView>;
    using BannerStack = std::array<View, kStackSize>;
    View SmartBanner;
    BannerStack TopLeftBanner;
    BannerStack TopRightBanner;
    View TopRightLargeBanner;
    View TopCenterBanner;
    BannerStack BottomLeftBanner;
    BannerStack BottomLeftLargeBanner;
    View BottomRightBanner;
    std::array<View, 3> BottomRightLargeBanner;  // one per identifier set
    View BottomCenterBanner;
    BannerStack TopLeftLargeBanner;
    std::array<std::unique_ptr<engine::InterstitialAd>, 3> Interstitial;
    std::array<std::unique_ptr<engine::RewardedAd>, 3> Rewarded;
    // Loaded flags: set by the views' loaded notifications, never cleared.
    bool SBanner = false, TLBanner = false, TLBanner1 = false, TLBanner2 = false, TRBanner = false,
         TRBanner1 = false, TRBanner2 = false, TRLBanner = false, TCBanner = false, BLBanner = false,
         BLLBanner = false, BLLBanner1 = false, BLLBanner2 = false, BRBanner = false, BRLBanner = false,
         BRLBanner1 = false, BRLBanner2 = false, BCBanner = false, TLLBanner = false, TLLBanner1 = false,
         TLLBanner2 = false;

    // How far the start-up has come, for the start-up screen.
    enum class StartupStep { ServicesStarting, CheckingForUpdates, Starting };
    StartupStep startupStep() const { return step_; }
    // Game time at which the next scene loads; negative until it is scheduled.
    double nextSceneAt() const { return nextSceneAt_; }
    static constexpr float kNextSceneDelay = 5.f;

    void onCreate() override;

    // The fetch-completed handler: stores what a fresh fetch brought.
    void ConfigureBool(engine::ConfigOrigin response);
    void LoadScene();  // the scene of build index 1
    // The placements' half (its own source file): start the primary ad network without
    // waiting for it, and request every ad the placements keep ready.
    void InitializeAdNetwork();
    void LoadAllAds();

    void Request_TopLeftB();
    void Request_TopRightB();
    void Request_TopCenterB();
    void Request_BottomLeftB();
    void Request_BottomRightB();
    void Request_BottomCenterB();
    void Request_SmartB();
    void Request_TopLeftLargeB();
    void Request_TopRightLargeB();
    void Request_BottomLeftLargeB();
    void Request_BottomRightLargeB();
    void Request_Interstitial();
    void RequestInterstitial() { Request_Interstitial(); }
    void Request_Rewarded();
    void RequestRewarded() { Request_Rewarded(); }

    void Show_TopLeftB();
    void Show_TopRightB();
    void Show_BottomLeftB();
    void Show_TopLeftLargeB();
    void Show_BottomLeftLargeB();
    void Show_TopCenterB();
    void Show_BottomRightB();
    void Show_BottomCenterB();
    void Show_SmartB();
    void Show_TopRightLargeB();
    void Show_BottomRightLargeB();
    void Show_PexaleOnlyTopBoth();
    void Show_Interstitial();
    void Show_Rewarded();
    void LevelComplete() { Show_Interstitial(); }
    void LevelPause() { Show_Interstitial(); }
    void LevelFail() { Show_Interstitial(); }
    void LevelReward() { Show_Rewarded(); }

    void Hide_TopLeftB();
    void Hide_TopRightB();
    void Hide_BottomLeftB();
    void Hide_TopLeftLargeB();
    void Hide_BottomLeftLargeB();
    void Hide_BottomRightLargeB();
    void Hide_TopRightLargeB();
    void Hide_TopCenterB();
    void Hide_BottomRightB();
    void Hide_BottomCenterB();
    void Hide_SmartB();
    void Gameplaybanner();
    void RemoveAllAds();

    void HandleSBanner() { SBanner = true; }
    void HandleTLBanner() { TLBanner = true; }
    void HandleTLBanner1() { TLBanner1 = true; }
    void HandleTLBanner2() { TLBanner2 = true; }
    void HandleTRBanner() { TRBanner = true; }
    void HandleTRBanner1() { TRBanner1 = true; }
    void HandleTRBanner2() { TRBanner2 = true; }
    void HandleTRLBanner() { TRLBanner = true; }
    void HandleTCBanner() { TCBanner = true; }
    void HandleBLBanner() { BLBanner = true; }
    void HandleBLLBanner() { BLLBanner = true; }
    void HandleBLLBanner1() { BLLBanner1 = true; }
    void HandleBLLBanner2() { BLLBanner2 = true; }
    void HandleBRBanner() { BRBanner = true; }
    void HandleBRLBanner() { BRLBanner = true; }
    void HandleBRLBanner1() { BRLBanner1 = true; }
    void HandleBRLBanner2() { BRLBanner2 = true; }
    void HandleBCBanner() { BCBanner = true; }
    void HandleTLLBanner() { TLLBanner = true; }
    void HandleTLLBanner1() { TLLBanner1 = true; }
    void HandleTLLBanner2() { TLLBanner2 = true; }

    static void describe(engine::Describe<AdsScript>& d);
    static void describePlacements(engine::Describe<AdsScript>& d);

private:
    using Handler = void (AdsScript::*)();
    enum class StackLog { None, FirstHandler, EveryView };
    struct StackPlan {
        const std::string& id;
        engine::BannerSize size;
        engine::BannerAnchor anchor;
        std::array<Handler, 3> handlers;  // views 1-12 cycle through them, 13-18 take the third
        std::array<const char*, 3> logs;  // the diagnostic of each handler
        StackLog log;
        bool hideEach;
    };
    void requestStack(BannerStack& stack, const StackPlan& plan);
    void requestView(View& slot, const std::string& id, engine::BannerSize size, engine::BannerAnchor anchor,
                     Handler handler, bool hide);
    bool bannersAllowed() const { return AdsOn && PexalOn; }
    void askSecondNetwork();

    engine::Sequence startUp();
    void storeEditorIdentifiers();
    void readStoredIdentifiers();
    void copyWorkingIdentifiers();
    void storeFetchedValues(engine::RemoteConfig& config);

    StartupStep step_ = StartupStep::ServicesStarting;
    double nextSceneAt_ = -1.0;
};

}  // namespace game
