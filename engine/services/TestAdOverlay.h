#pragma once
// What the test ad networks put on screen, drawn with the engine's own UI on canvases of
// their own so that they layer like the rest of the interface:
// - banners on the banner layer, above the game's canvases and below dialogs (canvases of
//   sort order kDialogLayer and up), at their anchor and true size in dp; they let touches
//   through, so a banner never takes a control away from the game under it;
// - one full-screen ad at a time, over everything, labelled, with a countdown and a close
//   button. While it shows the game's time scale is 0 and keys, pads and axes are held from
//   the game; closing restores the time scale the ad found.
// The overlay objects are created on first use and survive scene loads.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/WorldSystem.h"
#include "engine/services/AdFailure.h"
#include "engine/services/AdFormats.h"

namespace engine {

class Object;
class UiImage;
class UiText;
class World;

class TestAdOverlay : public WorldSystem {
public:
    static constexpr int kBannerLayer = 5;
    static constexpr int kDialogLayer = 10;
    static constexpr int kFullScreenLayer = 30000;
    static constexpr int kNetworks = 2;

    enum class Ending { Completed, Skipped, Failed };
    using EndHandler = std::function<void(Ending)>;

    struct FullScreenContent {
        std::string_view network;    // shown on the ad
        std::string_view placement;  // the ad unit or placement id
        std::string_view kind;       // "Interstitial", "Rewarded video", ...
        std::optional<AdFailure> failure;  // the show breaks off with this ...
        double failsAfter = 1.0;           // ... after that many seconds
    };

    TestAdOverlay(World& world, double countdownSeconds);
    ~TestAdOverlay() override;

    void beginFrame(World& world) override;

    // --- banners: one spot per network, anchor and size ---
    void setBanner(int network, BannerAnchor anchor, BannerSize size, std::string_view networkName,
                   std::string_view placement, bool visible);
    bool bannerShown(int network, BannerAnchor anchor, BannerSize size) const;
    // The spot's object (for tests and tools), or nullptr when it was never shown.
    Object* bannerObject(int network, BannerAnchor anchor, BannerSize size) const;

    // --- the full-screen ad ---
    // False, and nothing shown, while another full-screen ad is on screen.
    bool present(const FullScreenContent& content, const void* owner, EndHandler onEnd);
    bool fullScreenShowing() const { return showing_; }
    double countdown() const { return countdown_; }
    double remainingSeconds() const;
    // What the close button does: completed once the countdown has run out, skipped before.
    void close();
    // The owner went away while its ad is on screen: the ad stays until it is closed, and no
    // one is told.
    void forget(const void* owner);
    Object* fullScreenObject() const;

private:
    struct BannerSpot {
        ObjectRef object;
        UiText* details = nullptr;
        bool shown = false;
    };
    static int spotIndex(int network, BannerAnchor anchor, BannerSize size);
    Object& bannerRoot();
    BannerSpot& spot(int network, BannerAnchor anchor, BannerSize size);
    void buildFullScreen();
    void end(Ending ending);
    void updateCountdown();

    World& world_;
    double countdown_;
    ObjectRef bannerRoot_;
    BannerSpot spots_[kNetworks * kBannerAnchorCount * kBannerSizeCount];

    ObjectRef screen_;
    UiText* title_ = nullptr;
    UiText* network_ = nullptr;
    UiText* placement_ = nullptr;
    UiText* countdownText_ = nullptr;
    UiText* closeLabel_ = nullptr;
    UiImage* progress_ = nullptr;
    bool showing_ = false;
    double shownAt_ = 0.0;
    float scaleFound_ = 1.f;
    int shownSecond_ = -1;
    std::optional<AdFailure> failure_;
    double failsAfter_ = 0.0;
    const void* owner_ = nullptr;
    EndHandler onEnd_;
};

}  // namespace engine
