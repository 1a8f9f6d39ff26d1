#pragma once
// A full-screen ad of the primary network (an interstitial or a rewarded ad): load it, ask
// whether it has loaded, show it once, destroy it. Its events are raised on the main thread
// on a later frame. An ad destroyed while it is on screen stays there until it is closed.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/services/AdFailure.h"
#include "engine/services/AdRequest.h"

namespace engine {

class PrimaryAdNetwork;

class FullScreenAd {
public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd();

    void load(const AdRequest& request);
    bool isLoaded() const { return loaded_; }
    // Shows the loaded ad; a show is spent, so the ad reads as not loaded afterwards.
    void show();
    void destroy();

    Event<> loaded;
    Event<AdFailure> failedToLoad;
    Event<> opened;
    Event<> closed;
    Event<AdFailure> failedToShow;

    const std::string& adUnitId() const { return adUnitId_; }
    bool isDestroyed() const { return network_ == nullptr; }
    bool isShowing() const { return showing_; }

protected:
    FullScreenAd(PrimaryAdNetwork& network, std::string adUnitId, std::string_view kind);
    // Called (before `closed`) when the ad ran to the end of its countdown.
    virtual void watchedToEnd() {}

private:
    friend class PrimaryAdNetwork;
    void detach() { network_ = nullptr; }
    void fail(AdFailure failure);

    PrimaryAdNetwork* network_;
    std::string adUnitId_;
    std::string_view kind_;
    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace engine
