/*
 * Drives one banner's loading, visibility and removal through its network. Each call does nothing
 * once the network pointer is null, after destroy() or after the network has detached the view.
 */
#include "engine/services/BannerView.h"

#include "engine/services/PrimaryAdNetwork.h"

namespace engine {

BannerView::BannerView(PrimaryAdNetwork& network, std::string adUnitId, BannerSize size, BannerAnchor anchor)
    : network_(&network), adUnitId_(std::move(adUnitId)), size_(size), anchor_(anchor) {
    network.addBanner(*this);
    showOrder_ = network.nextShowOrder();
}

BannerView::~BannerView() { destroy(); }

void BannerView::load(const AdRequest&) {
    if (!network_) return;
    const AdOutcome outcome = network_->rules().outcomeFor(adUnitId_);
    // The answer is registered under this view because it captures `this`; destroy() cancels it by
    // that key.
    network_->answerLater(this, outcome.latency, [this, outcome] {
        if (outcome.fills) {
            // State is updated before the event, so a handler already sees a loaded banner.
            loaded_ = true;
            network_->bannersChanged();
            loaded.raise();
        } else {
            failedToLoad.raise(outcome.failure);
        }
    });
}

void BannerView::show() {
    if (!network_) return;
    visible_ = true;
    // Showing takes a new order number even when the banner is already visible.
    showOrder_ = network_->nextShowOrder();
    network_->bannersChanged();
}

void BannerView::hide() {
    if (!network_ || !visible_) return;
    visible_ = false;
    network_->bannersChanged();
}

void BannerView::destroy() {
    if (!network_) return;
    network_->cancelAnswers(this);
    network_->removeBanner(*this);
    network_ = nullptr;
    visible_ = false;
}

}  // namespace engine
