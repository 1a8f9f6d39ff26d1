#pragma once
// The primary test ad network: banner views, interstitials and rewarded ads, answering as a
// real network's test mode does. Loads complete after the latency its fill rules give, on the
// main thread, on a later frame; empty ad unit ids never load. Shown banners and full-screen
// ads appear on the world's TestAdOverlay.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/services/AdCallbackQueue.h"
#include "engine/services/AdFillRules.h"
#include "engine/services/AdFormats.h"

namespace engine {

class BannerView;
class FullScreenAd;
class TestAdOverlay;
class Time;
class World;

class PrimaryAdNetwork : public WorldSystem {
public:
    static constexpr int kOverlayNetwork = 0;
    static constexpr std::string_view kName = "Primary network";
    static constexpr double kInitLatency = 0.1;

    // Answers come on the world clock `time`, in real seconds.
    PrimaryAdNetwork(const Time& time, TestAdOverlay& overlay, AdFillRules rules);
    ~PrimaryAdNetwork() override;

    // Initialises once; `done` runs on a later frame (also for calls after the first).
    void initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }

    void beginFrame(World& world) override;

    const AdFillRules& rules() const { return rules_; }
    TestAdOverlay& overlay() { return overlay_; }
    int liveBannerViews() const { return static_cast<int>(banners_.size()); }
    int liveFullScreenAds() const { return static_cast<int>(fullScreenAds_.size()); }

    // --- used by the ad objects ---
    // Posts `answer` for a later frame, `delay` seconds of real time from now.
    void answerLater(const void* owner, double delay, AdCallbackQueue::Callback answer);
    void cancelAnswers(const void* owner) { queue_.cancel(owner); }
    void addBanner(BannerView& view);
    void removeBanner(BannerView& view);
    // A banner was shown, hidden, loaded or destroyed: the spots are redrawn at the start of
    // the next frame (at once with refreshBanners).
    void bannersChanged() { bannersDirty_ = true; }
    void refreshBanners();
    std::uint64_t nextShowOrder() { return ++showOrder_; }
    void addFullScreenAd(FullScreenAd& ad) { fullScreenAds_.push_back(&ad); }
    void removeFullScreenAd(FullScreenAd& ad) { std::erase(fullScreenAds_, &ad); }

private:
    const Time& time_;
    TestAdOverlay& overlay_;
    AdFillRules rules_;
    AdCallbackQueue queue_;
    std::vector<BannerView*> banners_;
    std::uint64_t showOrder_ = 0;
    std::vector<FullScreenAd*> fullScreenAds_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool bannersDirty_ = false;
};

}  // namespace engine
