#pragma once
// A banner view of the primary network: one ad unit, size and anchor. It is visible from the
// moment it is created (it shows its ad once one has loaded) until it is hidden, and it is
// gone when destroyed, or with the object holding it. `loaded` and `failedToLoad` are raised
// on the main thread on a later frame.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdFailure.h"
#include "engine/services/AdFormats.h"
#include "engine/services/AdRequest.h"

namespace engine {

class PrimaryAdNetwork;

class BannerView {
public:
    BannerView(PrimaryAdNetwork& network, std::string adUnitId, BannerSize size, BannerAnchor anchor);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void load(const AdRequest& request);
    void show();
    void hide();
    void destroy();

    Event<> loaded;
    Event<AdFailure> failedToLoad;

    const std::string& adUnitId() const { return adUnitId_; }
    BannerSize size() const { return size_; }
    BannerAnchor anchor() const { return anchor_; }
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    bool isDestroyed() const { return network_ == nullptr; }
    std::uint64_t showOrder() const { return showOrder_; }

private:
    friend class PrimaryAdNetwork;
    void detach() { network_ = nullptr; }

    PrimaryAdNetwork* network_;
    std::string adUnitId_;
    BannerSize size_;
    BannerAnchor anchor_;
    bool loaded_ = false;
    bool visible_ = true;
    std::uint64_t showOrder_ = 0;
};

}  // namespace engine
