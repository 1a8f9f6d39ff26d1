#pragma once
// The ad orchestrator: one component in the start-up scene that outlives every later scene.
// At start-up it settles which ad-unit identifiers this run uses (stored by an earlier run, or
// the editor-set ones on the very first run), fetches the remote configuration into the
// preference store, brings up the ad network, requests every ad, and 5 s later moves on to the
// scene of build index 1. The placements themselves (banners, interstitials, rewarded ads) are
// the other half of the class, in its placements source file.
#include <string>

#include "engine/core/World.h"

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

    static void describe(engine::Describe<AdsScript>& d);

private:
    engine::Sequence startUp();
    void storeEditorIdentifiers();
    void readStoredIdentifiers();
    void copyWorkingIdentifiers();
    void storeFetchedValues(engine::RemoteConfig& config);

    StartupStep step_ = StartupStep::ServicesStarting;
    double nextSceneAt_ = -1.0;
};

}  // namespace game
