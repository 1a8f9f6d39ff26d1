#include "game/ads/AdsScript.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServicesCore.h"
#include "game/ads/AdsPrefKeys.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

// The services core is local work; should it ever not answer, the start-up goes on without it
// rather than leave the player on the start-up screen.
constexpr double kServicesWaitLimit = 15.0;

// A stored identifier and the field it is stored from and read back into.
struct StoredIdentifier {
    const char* key;
    std::string AdsScript::*field;
};

// The order in which the first run stores them and every run reads them back.
constexpr StoredIdentifier kStoredIdentifiers[] = {
    {adskeys::MainBannerId, &AdsScript::MainBannerId},
    {adskeys::MainNativeId, &AdsScript::MainNativeId},
    {adskeys::MainInterstitialID, &AdsScript::MainInterstitialID},
    {adskeys::MainRewardedID, &AdsScript::MainRewardedID},
    {adskeys::TamsoId, &AdsScript::TamsoId},
    {adskeys::MainBannerId01, &AdsScript::MainBannerId01},
    {adskeys::MainInterstitialID01, &AdsScript::MainInterstitialID01},
    {adskeys::MainRewardedID01, &AdsScript::MainRewardedID01},
    {adskeys::MainBannerId02, &AdsScript::MainBannerId02},
    {adskeys::MainInterstitialID02, &AdsScript::MainInterstitialID02},
    {adskeys::MainRewardedID02, &AdsScript::MainRewardedID02},
};

}  // namespace

void AdsScript::describe(engine::Describe<AdsScript>& d) {
    d.field("fallbackAds", &AdsScript::fallbackAds)
        .field("MainAppId", &AdsScript::MainAppId)
        .field("MainBannerId", &AdsScript::MainBannerId)
        .field("MainNativeId", &AdsScript::MainNativeId)
        .field("MainInterstitialID", &AdsScript::MainInterstitialID)
        .field("MainRewardedID", &AdsScript::MainRewardedID)
        .field("TamsoId", &AdsScript::TamsoId)
        .field("MainBannerId01", &AdsScript::MainBannerId01)
        .field("MainInterstitialID01", &AdsScript::MainInterstitialID01)
        .field("MainRewardedID01", &AdsScript::MainRewardedID01)
        .field("MainBannerId02", &AdsScript::MainBannerId02)
        .field("MainInterstitialID02", &AdsScript::MainInterstitialID02)
        .field("MainRewardedID02", &AdsScript::MainRewardedID02)
        .field("PexalOn", &AdsScript::PexalOn)
        .field("AdsOn", &AdsScript::AdsOn)
        .method("LoadScene", &AdsScript::LoadScene)
        .method("LoadAllAds", &AdsScript::LoadAllAds);
    describePlacements(d);
}

void AdsScript::onCreate() { startSequence(startUp(), "startUp"); }

engine::Sequence AdsScript::startUp() {
    auto* prefs = services().get<engine::PreferenceStore>();
    if (prefs && prefs->getInt(adskeys::Start) == 0) {
        prefs->setInt(adskeys::Start, 1);
        storeEditorIdentifiers();
    }
    readStoredIdentifiers();

    // Shared with the completions, which may outlive this sequence if the component goes first.
    struct Progress {
        bool initialised = false;
        bool fetched = false;
        std::string servicesProblem = "the services are not installed";
    };
    auto progress = std::make_shared<Progress>();

    if (auto* core = services().get<engine::ServicesCore>()) {
        core->initialize([progress](const engine::ServicesInitResult& result) {
            progress->initialised = true;
            progress->servicesProblem = result.ok ? std::string() : result.error;
        });
        const double deadline = time().realTime() + kServicesWaitLimit;
        // The waits hold a plain pointer: GCC 12 destroys a lambda inside co_await twice, which
        // would release a shared pointer it held one time too many.
        const Progress* state = progress.get();
        co_await engine::until([this, state, deadline] { return state->initialised || time().realTime() >= deadline; });
        if (!progress->initialised) progress->servicesProblem = "the services did not start in time";
    }
    if (!progress->servicesProblem.empty()) engine::Log::error("services not started: " + progress->servicesProblem);

    step_ = StartupStep::CheckingForUpdates;
    if (auto* config = services().get<engine::RemoteConfig>()) {
        config->setFetchCompleted([self = engine::Ref<AdsScript>(this)](engine::ConfigOrigin origin) {
            if (self) self->ConfigureBool(origin);
        });
        auto finished = [progress] { progress->fetched = true; };
        // Without the services the cached or default values still let the run go on.
        if (progress->servicesProblem.empty())
            config->fetch(finished);
        else
            config->fetchOffline(progress->servicesProblem, finished);
        const Progress* state = progress.get();
        co_await engine::until([state] { return state->fetched; });
    } else {
        engine::Log::error("no remote configuration service: the stored identifiers stay in use");
    }

    instance = this;
    objects().keepAcrossScenes(object());
    copyWorkingIdentifiers();
    step_ = StartupStep::Starting;
    engine::Log::info(fmt::format("ads start-up: app {}, banner {}, interstitial {}, rewarded {}", MainAppId, BannerId,
                                  InterstitialID, RewardedID));
    InitializeAdNetwork();
    AdsOn = true;
    LoadAllAds();
    callLater("LoadScene", kNextSceneDelay);
    nextSceneAt_ = time().gameTime() + kNextSceneDelay;
}

void AdsScript::storeEditorIdentifiers() {
    auto& prefs = *services().get<engine::PreferenceStore>();
    for (const StoredIdentifier& id : kStoredIdentifiers) prefs.setString(id.key, this->*id.field);
}

void AdsScript::readStoredIdentifiers() {
    const auto* prefs = services().get<engine::PreferenceStore>();
    for (const StoredIdentifier& id : kStoredIdentifiers) this->*id.field = prefs ? prefs->getString(id.key) : "";
}

void AdsScript::copyWorkingIdentifiers() {
    BannerId = MainBannerId;
    InterstitialID = MainInterstitialID;
    RewardedID = MainRewardedID;
    BannerId1 = MainBannerId01;
    InterstitialID1 = MainInterstitialID01;
    RewardedID1 = MainRewardedID01;
    BannerId2 = MainBannerId02;
    InterstitialID2 = MainInterstitialID02;
    RewardedID2 = MainRewardedID02;
}

void AdsScript::ConfigureBool(engine::ConfigOrigin response) {
    engine::Log::info("inside configBool");
    switch (response) {
        case engine::ConfigOrigin::Remote:
            engine::Log::info("New settings loaded this session; update values accordingly.");
            if (auto* config = services().get<engine::RemoteConfig>()) storeFetchedValues(*config);
            break;
        case engine::ConfigOrigin::Cached:
            engine::Log::info("No settings loaded this session; using cached values from a previous session.");
            break;
        case engine::ConfigOrigin::Default:
            engine::Log::info("No settings loaded this session; using default values.");
            break;
    }
}

void AdsScript::storeFetchedValues(engine::RemoteConfig& config) {
    MainAppId = config.getString("AppId", "");
    PexalOn = config.getBool("PexalOnSetting", false);
    AdsOn = config.getBool("AdsOnSetting", false);
    MainBannerId1 = config.getString("BannerId", "");
    MainNativeId1 = config.getString("NativeId", "");
    MainInterstitialID1 = config.getString("InterstitialID", "");
    MainRewardedID1 = config.getString("RewardedID", "");
    TamsoId1 = config.getString("TamsoId", "");
    TamsoId = TamsoId1;
    engine::Log::info(fmt::format("AppId {} PexalOn {} AdsOn {} TamsoId {}", MainAppId, PexalOn, AdsOn, TamsoId));

    MainBannerId11 = config.getString("BannerId1", "");
    MainInterstitialID11 = config.getString("InterstitialID1", "");
    MainRewardedID11 = config.getString("RewardedID1", "");
    MainBannerId12 = config.getString("BannerId2", "");
    MainInterstitialID12 = config.getString("InterstitialID2", "");
    MainRewardedID12 = config.getString("RewardedID2", "");
    const float timeRemoveAd = config.getFloat("TimeRemoveAd", 0.f);
    const float timeRemoveAd2 = config.getFloat("TimeRemoveAd2", 0.f);

    auto* prefs = services().get<engine::PreferenceStore>();
    if (!prefs) return;
    prefs->setString(adskeys::MainBannerId, MainBannerId1);
    prefs->setString(adskeys::MainNativeId, MainNativeId1);
    prefs->setString(adskeys::MainInterstitialID, MainInterstitialID1);
    prefs->setString(adskeys::MainRewardedID, MainRewardedID1);
    prefs->setString(adskeys::MainBannerId01, MainBannerId11);
    prefs->setString(adskeys::MainInterstitialID01, MainInterstitialID11);
    prefs->setString(adskeys::MainRewardedID01, MainRewardedID11);
    prefs->setString(adskeys::MainBannerId02, MainBannerId12);
    prefs->setString(adskeys::MainInterstitialID02, MainInterstitialID12);
    prefs->setString(adskeys::MainRewardedID02, MainRewardedID12);
    prefs->setString(adskeys::TamsoId, TamsoId1);
    prefs->setFloat(adskeys::TimeRemoveAd, timeRemoveAd);
    prefs->setFloat(adskeys::TimeRemoveAd2, timeRemoveAd2);
    prefs->setInt(prefkeys::EnableDelayForbuttonsOnDialogs, 0);

    privacyPolicy = config.getString("PrivacyPolicy", "");
    moreApps = config.getString("MoreApps", "");
    EnableDelayForLevelSelectionLoadingPanel = config.getInt("EnableDelayForLevelSelectionLoadingPanel", 0);
    ShowAdAfterLevel = config.getString("ShowAdAfterLevel", "");
    prefs->setString(prefkeys::PrivacyPolicy, privacyPolicy);
    prefs->setString(prefkeys::MoreApps, moreApps);
    prefs->setInt(prefkeys::EnableDelayForLevelSelectionLoadingPanel, EnableDelayForLevelSelectionLoadingPanel);
    prefs->setString(prefkeys::ShowAdAfterLevel, ShowAdAfterLevel);
    const auto* platform = services().get<engine::Platform>();
    prefs->setString(prefkeys::BundleIdentifier, platform ? platform->packageId() : std::string());
}

void AdsScript::LoadScene() { scenes().loadScene(1); }

}  // namespace game
