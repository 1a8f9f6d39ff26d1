/*
 * Simulates an ad network by taking each outcome from the fill rules at request time and queueing
 * the listener call with the listener's pointer as owner. beginFrame delivers what has come due,
 * so loads finish and listeners are called there and not inside the request. A full-screen
 * placement goes from load into loaded_ and from there to the overlay, while the banner has its
 * own flags. The closures hold raw listener pointers, so forget must be called before a listener
 * is destroyed.
 */
#include "engine/services/PlacementAdNetwork.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/TestAdOverlay.h"

namespace engine {

std::string_view placementCompletionName(PlacementCompletion state) {
    switch (state) {
        case PlacementCompletion::Skipped: return "SKIPPED";
        case PlacementCompletion::Completed: return "COMPLETED";
        case PlacementCompletion::Unknown: return "UNKNOWN";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UNKNOWN";
}

PlacementAdNetwork::PlacementAdNetwork(const Time& time, TestAdOverlay& overlay, AdFillRules rules, double initLatency,
                                       std::optional<AdFailure> initFailure)
    : time_(time), overlay_(overlay), rules_(std::move(rules)), initLatency_(initLatency), initFailure_(initFailure) {}

PlacementAdNetwork::~PlacementAdNetwork() = default;

void PlacementAdNetwork::answer(const void* owner, double delay, AdCallbackQueue::Callback callback) {
    queue_.postLater(owner, time_, delay, std::move(callback));
}

void PlacementAdNetwork::beginFrame(World&) { queue_.deliver(time_.realTime(), time_.frame()); }

void PlacementAdNetwork::initialize(std::string gameId, bool testMode, PlacementListener* listener) {
    // A call from Off or Failed goes ahead, so initialisation can be tried again after a failure.
    if (state_ == State::Ready || state_ == State::Starting) return;
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    state_ = State::Starting;
    readyAt_ = time_.realTime() + initLatency_;
    std::optional<AdFailure> failure = initFailure_;
    std::string message = failure ? fmt::format("the network refused game id '{}'", gameId_) : std::string();
    // An empty id takes precedence over the configured failure and replaces its message.
    if (gameId_.empty()) {
        failure = AdFailure::InvalidRequest;
        message = "the game id is empty";
    }
    answer(listener, initLatency_, [this, listener, failure, message] {
        if (failure) {
            state_ = State::Failed;
            if (listener) listener->onInitializationFailed(*failure, message);
            return;
        }
        // Set before the listener is told, so isInitialized() is already true inside
        // onInitializationComplete.
        state_ = State::Ready;
        if (listener) listener->onInitializationComplete();
    });
}

void PlacementAdNetwork::load(const std::string& placement, PlacementListener* listener) {
    if (state_ == State::Off || state_ == State::Failed) {
        answer(listener, 0.0, [listener, placement] {
            if (listener)
                listener->onPlacementFailedToLoad(placement, AdFailure::NotInitialized,
                                                  "the network is not initialised");
        });
        return;
    }
    const AdOutcome outcome = rules_.outcomeFor(placement);
    // A load asked for during initialisation starts once initialisation is done.
    const double wait = std::max(0.0, readyAt_ - time_.realTime()) + outcome.latency;
    // With readyAt_ at 10.0, the clock at 9.5 and a latency of 0.25, the wait is 0.75 seconds;
    // once readyAt_ has passed, only the latency counts.
    answer(listener, wait, [this, listener, placement, outcome] {
        // The load may have been accepted while initialisation was still running, so its result
        // has to be checked now.
        if (state_ != State::Ready) {
            if (listener)
                listener->onPlacementFailedToLoad(placement, AdFailure::NotInitialized, "initialisation failed");
            return;
        }
        if (!outcome.fills) {
            if (listener)
                listener->onPlacementFailedToLoad(placement, outcome.failure,
                                                  fmt::format("no ad for placement '{}'", placement));
            return;
        }
        // A placement is listed once however often it is loaded, so repeated loads do not add up
        // to several shows.
        if (!isLoaded(placement)) loaded_.push_back(placement);
        if (listener) listener->onPlacementLoaded(placement);
    });
}

bool PlacementAdNetwork::isLoaded(std::string_view placement) const {
    return std::find(loaded_.begin(), loaded_.end(), placement) != loaded_.end();
}

void PlacementAdNetwork::show(const std::string& placement, PlacementListener* listener) {
    // Refusals are queued too, so the listener is not called before show has returned.
    const auto refuse = [&](AdFailure failure, std::string message) {
        answer(listener, 0.0, [listener, placement, failure, message = std::move(message)] {
            if (listener) listener->onShowFailure(placement, failure, message);
        });
    };
    if (!isLoaded(placement)) return refuse(AdFailure::NotReady, fmt::format("placement '{}' is not loaded", placement));
    const AdOutcome outcome = rules_.outcomeFor(placement);
    TestAdOverlay::FullScreenContent content{kName, placement, "Video ad", outcome.showFailure, outcome.showFailsAfter};
    // The listener is the owner on the overlay as well as in the queue, which lets forget find it
    // in both. Of the endings, Failed goes to onShowFailure; the others go to onShowComplete,
    // where anything but Completed counts as Skipped.
    const bool shown = overlay_.present(content, listener, [this, listener, placement](TestAdOverlay::Ending ending) {
        answer(listener, 0.0, [listener, placement, ending] {
            if (!listener) return;
            if (ending == TestAdOverlay::Ending::Failed)
                listener->onShowFailure(placement, AdFailure::VideoPlayer, "the ad stopped playing");
            else
                listener->onShowComplete(placement, ending == TestAdOverlay::Ending::Completed
                                                        ? PlacementCompletion::Completed
                                                        : PlacementCompletion::Skipped);
        });
    });
    if (!shown) return refuse(AdFailure::AlreadyShowing, "another ad is on screen");
    // Only an accepted show uses up the load; after a refusal the placement can be shown without
    // loading again.
    std::erase(loaded_, placement);
    answer(listener, 0.0, [listener, placement] {
        if (listener) listener->onShowStart(placement);
    });
}

// ---------------------------------------------------------------- banner

void PlacementAdNetwork::setBannerAnchor(BannerAnchor anchor) {
    // Clears the spot at the old anchor while bannerAnchor_ still names it; otherwise the banner
    // would stay there as well as at the new one.
    if (bannerShown_ && bannerLoaded_) overlay_.setBanner(kOverlayNetwork, bannerAnchor_, BannerSize::Standard, kName, "", false);
    bannerAnchor_ = anchor;
    drawBanner();
}

void PlacementAdNetwork::loadBanner(const std::string& placement, std::function<void()> loaded,
                                    std::function<void(const std::string&)> failed) {
    const AdOutcome outcome = rules_.outcomeFor(placement);
    // Banner answers belong to bannerToken_ and not to a listener, so showBanner can cancel them
    // without touching full-screen placements.
    answer(&bannerToken_, outcome.latency, [this, placement, outcome, loaded, failed] {
        if (!outcome.fills) {
            if (failed) failed(fmt::format("no banner for placement '{}' ({})", placement, adFailureName(outcome.failure)));
            return;
        }
        bannerPlacement_ = placement;
        // Loading alone does not put the banner on screen: drawBanner also needs bannerShown_,
        // which showBanner sets.
        bannerLoaded_ = true;
        drawBanner();
        if (loaded) loaded();
    });
}

void PlacementAdNetwork::showBanner(const std::string& placement) {
    bannerShown_ = true;
    // Showing a placement that has not loaded loads it first.
    if (!bannerLoaded_ || bannerPlacement_ != placement) {
        // Makes the drawBanner call below take down the previous banner until the new placement
        // has loaded.
        bannerLoaded_ = false;
        // An earlier load still under way could otherwise arrive last and replace the placement
        // asked for here. Its loaded and failed callbacks are dropped with it.
        queue_.cancel(&bannerToken_);
        loadBanner(placement, nullptr, nullptr);
    }
    drawBanner();
}

void PlacementAdNetwork::hideBanner() {
    // bannerLoaded_ is left alone, so showing the same placement again draws it at once without a
    // load.
    bannerShown_ = false;
    drawBanner();
}

void PlacementAdNetwork::drawBanner() {
    overlay_.setBanner(kOverlayNetwork, bannerAnchor_, BannerSize::Standard, kName, bannerPlacement_,
                       bannerShown_ && bannerLoaded_);
}

void PlacementAdNetwork::forget(PlacementListener* listener) {
    // Both steps are needed: with only the queue cleared, an ad still on screen would post a new
    // answer to the listener when it ends.
    queue_.cancel(listener);
    overlay_.forget(listener);
}

}  // namespace engine
