/*
 * Takes one ad from load to show to close, asking the network's fill rules for an outcome and
 * queueing each result under the ad's own pointer, so events come later and not inside the
 * caller's own call. The overlay reports how a show ended, and that report is queued in turn. A
 * null network_ marks a destroyed or detached ad and turns load, show and destroy into no-ops.
 */
#include "engine/services/FullScreenAd.h"

#include "engine/services/PrimaryAdNetwork.h"
#include "engine/services/TestAdOverlay.h"

namespace engine {

FullScreenAd::FullScreenAd(PrimaryAdNetwork& network, std::string adUnitId, std::string_view kind)
    : network_(&network), adUnitId_(std::move(adUnitId)), kind_(kind) {
    network.addFullScreenAd(*this);
}

// After an explicit destroy() this returns at once, because network_ is already null.
FullScreenAd::~FullScreenAd() { destroy(); }

void FullScreenAd::load(const AdRequest&) {
    if (!network_) return;
    const AdOutcome outcome = network_->rules().outcomeFor(adUnitId_);
    network_->answerLater(this, outcome.latency, [this, outcome] {
        if (outcome.fills) {
            loaded_ = true;
            loaded.raise();
        } else {
            failedToLoad.raise(outcome.failure);
        }
    });
}

void FullScreenAd::fail(AdFailure failure) {
    network_->answerLater(this, 0.0, [this, failure] { failedToShow.raise(failure); });
}

void FullScreenAd::show() {
    if (!network_) return;
    if (!loaded_) return fail(AdFailure::NotReady);
    const AdOutcome outcome = network_->rules().outcomeFor(adUnitId_);
    TestAdOverlay::FullScreenContent content{PrimaryAdNetwork::kName, adUnitId_, kind_, outcome.showFailure,
                                             outcome.showFailsAfter};
    const bool shown = network_->overlay().present(content, this, [this](TestAdOverlay::Ending ending) {
        showing_ = false;
        if (!network_) return;
        network_->answerLater(this, 0.0, [this, ending] {
            if (ending == TestAdOverlay::Ending::Failed) return failedToShow.raise(AdFailure::VideoPlayer);
            if (ending == TestAdOverlay::Ending::Completed) watchedToEnd();
            closed.raise();
        });
    });
    if (!shown) return fail(AdFailure::AlreadyShowing);
    // Spent only after the overlay accepts it, so a show refused with AlreadyShowing leaves the ad
    // loaded.
    loaded_ = false;
    showing_ = true;
    network_->answerLater(this, 0.0, [this] { opened.raise(); });
}

void FullScreenAd::destroy() {
    if (!network_) return;
    // Queued answers and the overlay's callback capture this, so both must be given up while
    // network_ can still reach them.
    network_->cancelAnswers(this);
    network_->overlay().forget(this);
    network_->removeFullScreenAd(*this);
    network_ = nullptr;
    loaded_ = false;
    showing_ = false;
}

}  // namespace engine
