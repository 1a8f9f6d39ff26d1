/*
 * Drives the second ad network through its reports: each load or show passes this object as
 * listener, and the answer decides the next step. A loaded placement is shown at once, and a
 * failed interstitial leads to the next one. showsInFlight_ and scaleBeforeAds_ tie the steps
 * together: onPlacementLoaded adds a show, showEnded removes it, and the time scale comes back
 * when the list is empty.
 */
#include "game/ads/FallbackAdLoad.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/services/PlacementAdNetwork.h"
#include "game/ads/AdsScript.h"

namespace game {

namespace {

std::string failureText(engine::AdFailure error, const std::string& message) {
    return std::string(engine::adFailureName(error)) + " - " + message;
}

}  // namespace

engine::PlacementAdNetwork* FallbackAdLoad::network() const { return services().get<engine::PlacementAdNetwork>(); }

void FallbackAdLoad::onCreate() {
    if (auto* n = network(); n && n->isInitialized()) engine::Log::info("Advertisement is Initialized");
    instance = this;
    if (AdsScript* ads = AdsScript::instance.get()) {
        _gameId = ads->TamsoId;
        _androidGameId = ads->TamsoId;
    }
}

void FallbackAdLoad::onDestroy() {
    // The network was given this object as listener, so it must drop it before the object goes; a
    // late report would otherwise reach a destroyed component.
    if (auto* n = network()) n->forget(this);
    // A show that can no longer report its end must not leave the game frozen.
    if (!showsInFlight_.empty()) time().setScale(scaleBeforeAds_);
    if (instance.get() == this) instance.reset();
}

void FallbackAdLoad::InitializeAds() {
    // Read again here, so a TamsoId that changed after onCreate is the one passed on.
    if (AdsScript* ads = AdsScript::instance.get()) _gameId = ads->TamsoId;
    if (auto* n = network()) n->initialize(_gameId, _testMode, this);
}

void FallbackAdLoad::LoadInerstitialAd(int id) {
    // The id indexes two arrays of three, so anything outside 0 to 2 is ignored.
    if (id < 0 || id > 2) return;
    constexpr const char* kLogs[3] = {"inter1", "inter2", "inter3"};
    if (auto* n = network()) n->load(kInterstitials[id], this);
    engine::Log::error(kLogs[id]);
}

void FallbackAdLoad::LoadRewardedAd(int a) {
    Id = a;
    if (auto* n = network()) n->load(kRewardedVideo, this);
}

void FallbackAdLoad::LoadBannerAd() {
    auto* n = network();
    if (!n) return;
    n->setBannerAnchor(engine::BannerAnchor::Bottom);
    n->loadBanner(kBannerPlacement, [] {}, [](const std::string&) {});
}

void FallbackAdLoad::onInitializationComplete() {
    engine::Log::info("Second ad network initialization complete.");
    LoadInerstitialAd(0);
}

void FallbackAdLoad::onInitializationFailed(engine::AdFailure error, const std::string& message) {
    engine::Log::info("Second ad network initialization failed: " + failureText(error, message));
}

void FallbackAdLoad::onPlacementLoaded(const std::string& placement) {
    engine::Log::info("Ad Loaded: " + placement);
    auto* n = network();
    if (!n) return;
    // Only the first show records the scale. If one ad has frozen a game running at 1 and a second
    // loads, the list is not empty and 1 is kept; saving again would store 0 and leave the game
    // frozen after both end.
    if (showsInFlight_.empty()) scaleBeforeAds_ = time().scale();
    // Added before show() so that a failure reported from within that call still finds its entry.
    showsInFlight_.push_back(placement);
    n->show(placement, this);
}

void FallbackAdLoad::onPlacementFailedToLoad(const std::string& placement, engine::AdFailure error,
                                             const std::string& message) {
    engine::Log::info("Error showing Ad Unit " + placement + ": " + failureText(error, message));
    // A failed inter_1 leads to index 1 and a failed inter_2 to index 2; a failed inter_3 or any
    // other placement ends the attempt.
    if (placement == kInterstitials[0]) LoadInerstitialAd(1);
    if (placement == kInterstitials[1]) LoadInerstitialAd(2);
}

void FallbackAdLoad::showEnded(const std::string& placement) {
    // Removes one entry only, so a placement shown twice must also end twice before the scale is
    // restored.
    if (auto it = std::find(showsInFlight_.begin(), showsInFlight_.end(), placement); it != showsInFlight_.end())
        showsInFlight_.erase(it);
    // The scale the first ad found, not 1: an ad over the mission dialog or a paused screen
    // leaves it frozen, and a show that broke off never leaves the game frozen.
    if (showsInFlight_.empty()) time().setScale(scaleBeforeAds_);
}

void FallbackAdLoad::onShowFailure(const std::string& placement, engine::AdFailure error, const std::string& message) {
    engine::Log::info("Show failed for " + placement + ": " + failureText(error, message));
    showEnded(placement);
}

void FallbackAdLoad::onShowStart(const std::string& placement) {
    engine::Log::info("Show started: " + placement);
    time().setScale(0.f);
    if (auto* n = network()) n->hideBanner();
}

void FallbackAdLoad::onShowClick(const std::string& placement) { engine::Log::info("Ad clicked: " + placement); }

void FallbackAdLoad::onShowComplete(const std::string& placement, engine::PlacementCompletion state) {
    engine::Log::info("Show complete: " + placement + " " + std::string(engine::placementCompletionName(state)));
    if (placement == kRewardedPlacement && state == engine::PlacementCompletion::Completed)
        engine::Log::info("rewared Player");
    showEnded(placement);
    // Brings back the banner that onShowStart hid.
    if (auto* n = network()) n->showBanner(kBannerPlacement);
}

void FallbackAdLoad::describe(engine::Describe<FallbackAdLoad>& d) {
    d.field("Id", &FallbackAdLoad::Id)
        .field("_androidGameId", &FallbackAdLoad::_androidGameId)
        .field("_iOSGameId", &FallbackAdLoad::_iOSGameId)
        .field("_gameId", &FallbackAdLoad::_gameId)
        .field("_testMode", &FallbackAdLoad::_testMode)
        .method("InitializeAds", &FallbackAdLoad::InitializeAds)
        .method("LoadInerstitialAd", &FallbackAdLoad::LoadInerstitialAd)
        .method("LoadRewardedAd", &FallbackAdLoad::LoadRewardedAd)
        .method("LoadBannerAd", &FallbackAdLoad::LoadBannerAd);
}

}  // namespace game
