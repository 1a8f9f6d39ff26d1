#pragma once
// The second test ad network: placements loaded and shown by identifier, reported to a
// listener, and one banner placement. Initialisation needs a game id; loads asked for before
// it completes wait for it. Answers follow the fill rules of the services configuration and
// arrive on the main thread on a later frame. Full-screen placements and the banner appear
// on the world's TestAdOverlay.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/services/AdCallbackQueue.h"
#include "engine/services/AdFillRules.h"
#include "engine/services/AdFormats.h"
#include "engine/services/PlacementListener.h"

namespace engine {

class TestAdOverlay;
class Time;
class World;

class PlacementAdNetwork : public WorldSystem {
public:
    static constexpr int kOverlayNetwork = 1;
    static constexpr std::string_view kName = "Second network";

    // Answers come on the world clock `time`, in real seconds.
    PlacementAdNetwork(const Time& time, TestAdOverlay& overlay, AdFillRules rules, double initLatency,
                       std::optional<AdFailure> initFailure);
    ~PlacementAdNetwork() override;

    // Once initialised, further calls change nothing and report nothing.
    void initialize(std::string gameId, bool testMode, PlacementListener* listener);
    bool isInitialized() const { return state_ == State::Ready; }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }

    void load(const std::string& placement, PlacementListener* listener);
    void show(const std::string& placement, PlacementListener* listener);
    bool isLoaded(std::string_view placement) const;

    void setBannerAnchor(BannerAnchor anchor);
    void loadBanner(const std::string& placement, std::function<void()> loaded,
                    std::function<void(const std::string&)> failed);
    void showBanner(const std::string& placement);
    void hideBanner();
    bool bannerShown() const { return bannerShown_; }

    // The listener is going away: nothing more is delivered to it.
    void forget(PlacementListener* listener);

    void beginFrame(World& world) override;

private:
    enum class State { Off, Starting, Ready, Failed };
    void answer(const void* owner, double delay, AdCallbackQueue::Callback callback);
    void finishLoad(const std::string& placement, PlacementListener* listener);
    void drawBanner();

    const Time& time_;
    TestAdOverlay& overlay_;
    AdFillRules rules_;
    double initLatency_;
    std::optional<AdFailure> initFailure_;
    AdCallbackQueue queue_;
    State state_ = State::Off;
    double readyAt_ = 0.0;
    std::string gameId_;
    bool testMode_ = false;
    std::vector<std::string> loaded_;
    BannerAnchor bannerAnchor_ = BannerAnchor::Bottom;
    std::string bannerPlacement_;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    const char bannerToken_ = 0;  // owner of the banner's answers
};

}  // namespace engine
