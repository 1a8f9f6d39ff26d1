// The test ad networks: fill rules, answers on later frames, banner spots, full-screen ads
// with their time scale and input hold, and the second network's listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LoadError.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/services/AdNetworks.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/PlacementAdNetwork.h"
#include "engine/services/PrimaryAdNetwork.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/TestAdOverlay.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/support/TestWorld.h"

namespace {

using engine::AdFailure;
using engine::BannerAnchor;
using engine::BannerSize;

// The name given to the parser is the one a LoadError reports back, which the test of bad values
// compares with file().
engine::AdSimulationSettings settingsFrom(const std::string& json) {
    return engine::AdSimulationSettings::read(engine::JsonDocument::parse(json, "services.json"));
}

// Members are initialised in the order they are declared: the screen, the input, the UI system and
// then the ad networks, which are installed into a world that already holds the other three.
// Reordering the members changes that set-up order.
struct AdWorld : engine::test::TestWorld {
    engine::Screen& screen = services().emplace<engine::Screen>();
    // The lambda puts the registration of the UI types into the member initialisers, so that it
    // runs before the UI system below is built.
    engine::InputSystem& input = [this]() -> engine::InputSystem& {
        engine::registerUiTypes();
        return services().emplace<engine::InputSystem>();
    }();
    engine::UiSystem& ui = services().emplace<engine::UiSystem>(world());
    engine::AdNetworks ads;

    explicit AdWorld(const engine::AdSimulationSettings& settings = {}) : ads(engine::installAdNetworks(world(), settings)) {}

    // A fixed step makes every wait a known number of frames, whatever the speed of the machine.
    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(1.0 / 60.0);
    }
    // Adding 0.5 rounds to the nearest frame: 1.2 s gives 72 frames, 1.9 s gives 114, and 0 s
    // gives none.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

// The network's latency of 0 holds for units that set none of their own, and "slow" overrides it
// with 2 s. "any-unit" is not listed at all and must still fill.
TEST(AdFillRules, AnswersFollowTheConfigurationAndComeOnALaterFrame) {
    AdWorld w(settingsFrom(R"({ "ads": { "primary": { "latency": 0, "units": {
        "dry": { "fill": false },
        "broken": { "failure": "network error" },
        "slow": { "latency": 2 } } } } })"));
    struct Case {
        std::string unit;
        // Counted after the one frame that each case runs first.
        double waitSeconds;
        bool loads;
        // Compared only for a request that was answered with a failure; in the rows that load or
        // are still waiting its value is not read.
        AdFailure failure;
    };
    const std::vector<Case> cases{
        {"any-unit", 0.0, true, AdFailure::NoFill},       {"", 3.0, false, AdFailure::InvalidRequest},
        {"dry", 0.0, false, AdFailure::NoFill},           {"broken", 0.0, false, AdFailure::NetworkError},
        {"slow", 1.9, false, AdFailure::NoFill},           {"slow", 2.1, true, AdFailure::NoFill},
    };
    // Each case makes its own view and request, so the second "slow" case starts its 2 s afresh
    // instead of continuing the first one's wait.
    for (const Case& c : cases) {
        engine::BannerView view(w.ads.primary, c.unit, BannerSize::Standard, BannerAnchor::Bottom);
        bool loaded = false;
        std::optional<AdFailure> failed;
        view.loaded.subscribe([&] { loaded = true; });
        view.failedToLoad.subscribe([&](AdFailure f) { failed = f; });
        view.load({});
        EXPECT_FALSE(loaded || failed) << c.unit << ": answered inside the request";
        // With this frame the "slow" cases run 115 and 127 frames, about 1.92 s and 2.12 s, one on
        // each side of the unit's 2 s latency.
        w.frames(1);
        w.seconds(c.waitSeconds);
        EXPECT_EQ(loaded, c.loads) << c.unit;
        EXPECT_EQ(view.isLoaded(), c.loads) << c.unit;
        // False only for "slow" after 1.9 s: that request is still pending, so there is no failure
        // to look at yet.
        const bool answered = c.loads || c.unit != "slow";
        if (!c.loads && answered) {
            ASSERT_TRUE(failed) << c.unit;
            EXPECT_EQ(*failed, c.failure) << c.unit;
        }
    }
}

// Each text holds one mistake, and reading it must throw a LoadError that names the offending key,
// the file and a line.
TEST(AdSimulationSettings, BadValuesNameTheFieldAndPosition) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The mistakes are a misspelt key, an unknown failure name, a negative latency, a string where
    // fill wants a boolean, and a number for initFailure.
    const std::vector<Case> cases{
        {R"({ "ads": { "countdwn": 5 } })", "countdwn"},
        {R"({ "ads": { "primary": { "units": { "u": { "failure": "out of luck" } } } } })", "failure"},
        {R"({ "ads": { "second": { "latency": -1 } } })", "latency"},
        {R"({ "ads": { "primary": { "units": { "u": { "fill": "no" } } } } })", "fill"},
        {R"({ "ads": { "second": { "initFailure": 3 } } })", "initFailure"},
    };
    for (const Case& c : cases) {
        try {
            settingsFrom(c.json);
            // Reached only when the settings were read without an exception.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.field(), c.field) << c.json;
            EXPECT_EQ(e.file(), "services.json");
            EXPECT_GT(e.where().line, 0) << c.json;
        }
    }
    EXPECT_NO_THROW(settingsFrom(R"({ "remoteConfig": {} })"));  // no ads section: defaults
}

TEST(BannerSpots, AStackOfViewsShowsAsOneBannerAtItsAnchorAndSize) {
    AdWorld w;
    std::vector<std::unique_ptr<engine::BannerView>> stack;
    for (int i = 0; i < 18; ++i) {
        stack.push_back(std::make_unique<engine::BannerView>(w.ads.primary, "unit-a", BannerSize::FullBanner,
                                                             BannerAnchor::TopLeft));
        stack.back()->load({});
    }
    w.seconds(1.0);
    // The overlay tells the networks' banners apart by this number, so a banner is asked for by
    // network, anchor and size together.
    constexpr int primary = engine::PrimaryAdNetwork::kOverlayNetwork;
    EXPECT_TRUE(w.ads.overlay.bannerShown(primary, BannerAnchor::TopLeft, BannerSize::FullBanner));
    // One spot object for the whole stack.
    int spots = 0;
    // The count stays 0 if no root has this name, so the check below fails for a missing root as
    // well as for several spots.
    for (engine::Object* root : w.objects().roots())
        if (root->name() == "TestAdBanners") spots = static_cast<int>(root->children().size());
    EXPECT_EQ(spots, 1);

    // Of the 18 views, 17 are hidden and the last one alone must keep the shared banner up. Only
    // hiding that one takes it away.
    for (int i = 0; i < 17; ++i) stack[static_cast<std::size_t>(i)]->hide();
    w.frames(1);
    EXPECT_TRUE(w.ads.overlay.bannerShown(primary, BannerAnchor::TopLeft, BannerSize::FullBanner));
    stack.back()->hide();
    w.frames(1);
    EXPECT_FALSE(w.ads.overlay.bannerShown(primary, BannerAnchor::TopLeft, BannerSize::FullBanner));

    // A view that never loaded shows nothing, however often it is shown.
    engine::BannerView empty(w.ads.primary, "", BannerSize::Standard, BannerAnchor::Bottom);
    // An empty unit is answered with InvalidRequest, as the fill rules test shows, so the view
    // stays unloaded through the whole wait.
    empty.load({});
    empty.show();
    w.seconds(2.0);
    EXPECT_FALSE(w.ads.overlay.bannerShown(primary, BannerAnchor::Bottom, BannerSize::Standard));
}

TEST(BannerSpots, DestroyedViewsLeaveNothingBehind) {
    AdWorld w;
    std::unique_ptr<engine::BannerView> view;
    for (int i = 0; i < 50; ++i) {
        // No frame runs inside the loop, so 49 views are destroyed while their requests are still
        // unanswered. The new view is built before the assignment destroys the old one, so two are
        // alive for a moment, and one after each round.
        view = std::make_unique<engine::BannerView>(w.ads.primary, "unit", BannerSize::Standard, BannerAnchor::Top);
        view->load({});
    }
    EXPECT_EQ(w.ads.primary.liveBannerViews(), 1);
    w.seconds(1.0);
    view.reset();
    w.frames(1);
    EXPECT_EQ(w.ads.primary.liveBannerViews(), 0);
    EXPECT_FALSE(w.ads.overlay.bannerShown(0, BannerAnchor::Top, BannerSize::Standard));
}

// The three starting scales tell restoring the found value apart from simply setting 1: a game
// already paused at 0 must stay paused after the ad, and one at 0.6 must return to 0.6.
TEST(FullScreenAds, FreezeTheGameHoldTheKeysAndRestoreTheScaleTheyFound) {
    for (const float found : {1.f, 0.f, 0.6f}) {
        AdWorld w;
        w.time().setScale(found);
        engine::RewardedAd ad(w.ads.primary, "rewarded-unit");
        // Counters rather than flags, so that an event delivered twice fails the test too.
        int rewards = 0, closed = 0, opened = 0;
        ad.rewardEarned.subscribe([&] { ++rewards; });
        ad.closed.subscribe([&] { ++closed; });
        ad.opened.subscribe([&] { ++opened; });
        ad.load({});
        w.seconds(1.0);
        ASSERT_TRUE(ad.isLoaded());
        ad.show();
        EXPECT_FALSE(ad.isLoaded());  // a show is spent
        // Checked before any frame runs: show() itself has to stop the time.
        EXPECT_EQ(w.time().scale(), 0.f);
        w.input.queue(engine::InputEvent::key(true, engine::key::Space, engine::InputDevice::Keyboard));
        w.frames(1);
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(w.input.key(engine::key::Space)) << "a key reached the game under the ad";
        // The countdown has to run on while the time scale is 0, or closing the ad below would
        // earn no reward. The extra half second takes the wait clearly past its end.
        w.seconds(w.ads.overlay.countdown() + 0.5);
        EXPECT_EQ(w.time().scale(), 0.f) << "the ad ended by itself";
        w.ads.overlay.close();
        // The scale and the held key are back as soon as close() returns; the closed and reward
        // events are checked one frame later.
        EXPECT_FLOAT_EQ(w.time().scale(), found);
        EXPECT_TRUE(w.input.key(engine::key::Space));  // still held: the game sees it again
        w.frames(1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(rewards, 1);
    }
}

// Both ads are loaded at the start and shown one after the other. The first is closed early by
// hand, the second is ended by its configured failure.
TEST(FullScreenAds, SkippingBeforeTheCountdownGrantsNoRewardAndABrokenShowUnfreezes) {
    AdWorld w(settingsFrom(R"({ "ads": { "primary": { "units": { "breaks": { "showFailure": "video player error",
                                 "showFailsAfter": 1 } } } } })"));
    engine::RewardedAd skipped(w.ads.primary, "fine");
    int rewards = 0;
    skipped.rewardEarned.subscribe([&] { ++rewards; });
    engine::InterstitialAd breaks(w.ads.primary, "breaks");
    std::optional<AdFailure> failure;
    breaks.failedToShow.subscribe([&](AdFailure f) { failure = f; });
    skipped.load({});
    breaks.load({});
    w.seconds(1.0);

    skipped.show();
    // The close comes 1 s into the ad, which is before the countdown ends, so the ad counts as
    // skipped.
    w.seconds(1.0);
    w.ads.overlay.close();
    w.frames(1);
    EXPECT_EQ(rewards, 0);

    breaks.show();
    EXPECT_EQ(w.time().scale(), 0.f);
    // 72 frames, 12 more than the 1 s after which this unit's show is set to fail. Nothing calls
    // close() here: the failure alone must remove the ad and give the time scale back.
    w.seconds(1.2);
    EXPECT_FALSE(w.ads.overlay.fullScreenShowing());
    EXPECT_EQ(w.time().scale(), 1.f);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, AdFailure::VideoPlayer);

    // Showing what has not loaded fails; so does a second ad while one is on screen.
    engine::InterstitialAd notLoaded(w.ads.primary, "later");
    notLoaded.failedToShow.subscribe([&](AdFailure f) { failure = f; });
    // The variable still holds VideoPlayer from the show before, so reading NotReady proves that
    // this ad's own callback ran.
    notLoaded.show();
    w.frames(1);
    EXPECT_EQ(*failure, AdFailure::NotReady);
}

// The overlay, not the InterstitialAd object, has to keep what is needed to finish the show,
// including the 0.5 scale to restore. That is why no live ad is counted while one is still on
// screen.
TEST(FullScreenAds, AnAdDestroyedOnScreenStaysUntilClosed) {
    AdWorld w;
    w.time().setScale(0.5f);
    auto ad = std::make_unique<engine::InterstitialAd>(w.ads.primary, "unit");
    ad->load({});
    w.seconds(1.0);
    ad->show();
    ad.reset();  // replaced by a new request right after the show
    w.frames(2);
    EXPECT_TRUE(w.ads.overlay.fullScreenShowing());
    EXPECT_EQ(w.ads.primary.liveFullScreenAds(), 0);
    w.ads.overlay.close();
    w.frames(1);
    EXPECT_FLOAT_EQ(w.time().scale(), 0.5f);
}

TEST(FullScreenAds, ReturnOnTheDesktopClosesTheAd) {
    AdWorld w;
    // The controls are read from the asset directory, so the test depends on what that file
    // assigns to Return.
    w.input.setDesktopControls(
        engine::DesktopControls::load(std::string(KA_ASSET_DIR) + "/input/desktop_controls.json", "desktop_controls.json"));
    engine::InterstitialAd ad(w.ads.primary, "unit");
    ad.load({});
    w.seconds(1.0);
    ad.show();
    w.seconds(w.ads.overlay.countdown());
    // The press and the release are queued with frames between them, so that they are handled as
    // two separate steps.
    w.input.queue(engine::InputEvent::key(true, engine::key::Return, engine::InputDevice::Keyboard));
    w.frames(2);
    w.input.queue(engine::InputEvent::key(false, engine::key::Return, engine::InputDevice::Keyboard));
    w.frames(3);
    EXPECT_FALSE(w.ads.overlay.fullScreenShowing());
}

TEST(FullScreenAds, TheCloseButtonTakesATapAndNothingUnderTheAdDoes) {
    AdWorld w;
    engine::InterstitialAd ad(w.ads.primary, "unit");
    ad.load({});
    w.seconds(1.0);
    ad.show();
    // The overlay gets two frames before its button is looked up by name.
    w.frames(2);
    const auto close = engine::UiSystem::locate(w.world(), "TestAdClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->reachable);
    // Every pressable widget on screen is the close button.
    std::vector<engine::PointerTarget> pressable;
    // The list covers the whole world, so a single entry means that nothing but the close button
    // can be pressed.
    engine::UiSystem::listPressable(w.world(), pressable);
    ASSERT_EQ(pressable.size(), 1u);
    // The close button sits in the top-right corner.
    EXPECT_GT(close->centre.x, 1280.f * 0.8f);
    // The limits are fractions of a 1280 by 720 screen whose y grows downwards: the centre must
    // lie right of 1024 and above 144.
    EXPECT_LT(close->centre.y, 720.f * 0.2f);

    // A tap is a press and a release with the same pointer id, 120, at the same point, each
    // handled in its own frame. It comes two frames into the ad, so an interstitial can be closed
    // without a long wait.
    w.input.queue(engine::InputEvent::pointer(engine::InputEvent::Type::PointerDown, 120, close->centre, engine::InputDevice::Touch));
    w.frames(1);
    w.input.queue(engine::InputEvent::pointer(engine::InputEvent::Type::PointerUp, 120, close->centre, engine::InputDevice::Touch));
    w.frames(1);
    EXPECT_FALSE(w.ads.overlay.fullScreenShowing());
}

// The second network as the game uses it.
class Recorder : public engine::PlacementListener {
public:
    // One list for all the callbacks keeps them in order of arrival, so a test can compare whole
    // sequences. An entry reads like "load failed inter_1 NO_FILL"; the message text passed along
    // with a failure is dropped.
    std::vector<std::string> calls;
    void onInitializationComplete() override { calls.push_back("init"); }
    void onInitializationFailed(AdFailure e, const std::string&) override {
        calls.push_back("init failed " + std::string(engine::adFailureName(e)));
    }
    void onPlacementLoaded(const std::string& p) override { calls.push_back("loaded " + p); }
    void onPlacementFailedToLoad(const std::string& p, AdFailure e, const std::string&) override {
        calls.push_back("load failed " + p + " " + std::string(engine::adFailureName(e)));
    }
    void onShowFailure(const std::string& p, AdFailure e, const std::string&) override {
        calls.push_back("show failed " + p + " " + std::string(engine::adFailureName(e)));
    }
    void onShowStart(const std::string& p) override { calls.push_back("start " + p); }
    void onShowComplete(const std::string& p, engine::PlacementCompletion s) override {
        calls.push_back("complete " + p + " " + std::string(engine::placementCompletionName(s)));
    }
};

// The first load comes before initialize() and is refused. The next two come while the network is
// starting, so they are held back and answered after "init", in the order they were asked for.
TEST(PlacementNetwork, LoadsWaitForInitialisationAndEveryAnswerComesLater) {
    AdWorld w(settingsFrom(R"({ "ads": { "second": { "latency": 0.2, "initLatency": 0.5,
                                 "placements": { "inter_1": { "fill": false } } } } })"));
    Recorder r;
    w.ads.second.load("inter_2", &r);  // before any initialisation
    w.frames(1);
    w.ads.second.initialize("4471206", true, &r);
    w.ads.second.load("inter_1", &r);
    w.ads.second.load("inter_2", &r);
    w.ads.second.initialize("4471206", true, &r);  // a second call while starting changes nothing
    w.frames(1);
    EXPECT_EQ(r.calls, std::vector<std::string>{"load failed inter_2 NOT_INITIALIZED"});
    // Start-up takes 0.5 s and a load 0.2 s, so even one after the other they are over by 0.7 s,
    // within this wait.
    w.seconds(1.0);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"load failed inter_2 NOT_INITIALIZED", "init",
                                                 "load failed inter_1 NO_FILL", "loaded inter_2"}));
    r.calls.clear();
    w.ads.second.show("inter_2", &r);
    // inter_1 got no fill above, so there is nothing to show, and its refusal must not disturb
    // inter_2, which is already starting.
    w.ads.second.show("inter_1", &r);
    w.frames(1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"start inter_2", "show failed inter_1 NOT_READY"}));
    // Only one frame has passed since the show, so the completion is reported as skipped.
    w.ads.overlay.close();
    w.frames(1);
    EXPECT_EQ(r.calls.back(), "complete inter_2 SKIPPED");

    // A second world, because the network of the first has already been initialised. An empty id
    // must be reported through the listener as a failed start.
    AdWorld empty;
    Recorder e;
    empty.ads.second.initialize("", false, &e);
    empty.seconds(1.0);
    EXPECT_EQ(e.calls, std::vector<std::string>{"init failed INVALID_REQUEST"});
}

TEST(PlacementNetwork, AForgottenListenerHearsNothingMore) {
    AdWorld w;
    auto r = std::make_unique<Recorder>();
    w.ads.second.initialize("id", true, r.get());
    w.ads.second.load("inter_1", r.get());
    // The listener is handed over as a raw pointer, here with both an initialisation and a load
    // still to be answered. forget() therefore has to come before the listener is destroyed.
    w.ads.second.forget(r.get());
    r.reset();
    w.seconds(2.0);  // would crash or be caught by the sanitizers if anything were delivered
    SUCCEED();
}

TEST(PlacementNetwork, TheBannerAppearsAtItsAnchorOnceLoaded) {
    AdWorld w;
    constexpr int second = engine::PlacementAdNetwork::kOverlayNetwork;
    w.ads.second.setBannerAnchor(BannerAnchor::Bottom);
    w.ads.second.showBanner("Banner_Android");
    // Asking for the banner only starts its load, so nothing is up until frames have run.
    EXPECT_FALSE(w.ads.overlay.bannerShown(second, BannerAnchor::Bottom, BannerSize::Standard));
    w.seconds(1.0);
    EXPECT_TRUE(w.ads.overlay.bannerShown(second, BannerAnchor::Bottom, BannerSize::Standard));
    // Hiding takes effect at once: no frame runs before the check below.
    w.ads.second.hideBanner();
    EXPECT_FALSE(w.ads.overlay.bannerShown(second, BannerAnchor::Bottom, BannerSize::Standard));
}

}  // namespace
