#include "engine/services/PrimaryAdNetwork.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAd.h"
#include "engine/services/TestAdOverlay.h"

namespace engine {

PrimaryAdNetwork::PrimaryAdNetwork(const Time& time, TestAdOverlay& overlay, AdFillRules rules)
    : time_(time), overlay_(overlay), rules_(std::move(rules)) {
    banners_.reserve(160);
}

PrimaryAdNetwork::~PrimaryAdNetwork() {
    // Views outliving the network (held by code torn down later) must not call back into it.
    for (BannerView* view : banners_) view->detach();
    for (FullScreenAd* ad : fullScreenAds_) ad->detach();
}

void PrimaryAdNetwork::initialize(std::function<void()> done) {
    if (!initialized_ && !initializing_) {
        initializing_ = true;
        answerLater(this, kInitLatency, [this] {
            initialized_ = true;
            initializing_ = false;
            Log::info("primary ad network initialised (test mode)");
        });
    }
    if (done) answerLater(this, kInitLatency, std::move(done));
}

void PrimaryAdNetwork::beginFrame(World&) {
    queue_.deliver(time_.realTime(), time_.frame());
    if (bannersDirty_) refreshBanners();
}

void PrimaryAdNetwork::answerLater(const void* owner, double delay, AdCallbackQueue::Callback answer) {
    queue_.postLater(owner, time_, delay, std::move(answer));
}

void PrimaryAdNetwork::addBanner(BannerView& view) { banners_.push_back(&view); }

void PrimaryAdNetwork::removeBanner(BannerView& view) {
    std::erase(banners_, &view);
    bannersChanged();
}

void PrimaryAdNetwork::refreshBanners() {
    bannersDirty_ = false;
    // Each spot (anchor and size) shows the most recently shown of its loaded, visible views:
    // a stack of views on one spot looks like the one banner it is on a phone.
    constexpr int kSpots = kBannerAnchorCount * kBannerSizeCount;
    std::array<const BannerView*, kSpots> top{};
    for (const BannerView* view : banners_) {
        if (!view->isVisible() || !view->isLoaded()) continue;
        const int i = static_cast<int>(view->anchor()) * kBannerSizeCount + static_cast<int>(view->size());
        if (!top[i] || view->showOrder() > top[i]->showOrder()) top[i] = view;
    }
    for (int i = 0; i < kSpots; ++i) {
        const auto anchor = static_cast<BannerAnchor>(i / kBannerSizeCount);
        const auto size = static_cast<BannerSize>(i % kBannerSizeCount);
        overlay_.setBanner(kOverlayNetwork, anchor, size, kName, top[i] ? std::string_view(top[i]->adUnitId()) : "",
                           top[i] != nullptr);
    }
}

}  // namespace engine
