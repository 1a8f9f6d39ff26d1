// The ad layer over the test networks: the orchestrator's placements, the second network's
// chain, the facade and the screen-bound triggers.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdNetworks.h"
#include "engine/services/PlacementAdNetwork.h"
#include "engine/services/PrimaryAdNetwork.h"
#include "engine/services/TestAdOverlay.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsFacade.h"
#include "game/ads/AdsScript.h"
#include "game/ads/AdsTypes.h"
#include "game/ads/BannerHideCall.h"
#include "game/ads/FallbackAdLoad.h"
#include "game/ads/Healthbar_NativeAd.h"
#include "game/ads/MiniAd_Hide.h"
#include "game/RunState.h"
#include "game/ads/large_Banner_Right.h"
#include "tests/support/GameWorld.h"

namespace {

using game::AdsScript;

engine::AdSimulationSettings settingsFrom(const std::string& json) {
    return engine::AdSimulationSettings::read(engine::JsonDocument::parse(json, "services.json"));
}

// A null view counts as not visible here, so a stack that was not requested fails this check.
// noneVisible() skips null views instead, so the two are not opposites: a stack with one view
// shown and one hidden fails both.
bool allVisible(const AdsScript::BannerStack& stack) {
    for (const auto& v : stack)
        if (!v || !v->isVisible()) return false;
    return true;
}

bool noneVisible(const AdsScript::BannerStack& stack) {
    for (const auto& v : stack)
        if (v && v->isVisible()) return false;
    return true;
}

// A world with the test networks and an orchestrator whose start-up has run, with one
// identifier per set (empty ones never load).
struct AdsWorld : game_test::GameWorld {
    // Declared before ads because members are built in the order they are declared, so what
    // installAdNetworks() writes already falls into the capture.
    engine::LogCapture log;
    engine::AdNetworks ads;
    // Both pointers stay null when the world is built with withOrchestrator false. Such a test
    // must not touch them or call setIds(), which writes through script.
    AdsScript* script = nullptr;
    game::FallbackAdLoad* fallback = nullptr;

    explicit AdsWorld(const engine::AdSimulationSettings& settings = {}, bool withOrchestrator = true)
        : GameWorld(game_test::GameWorldBuilder().onlyTypes(game::registerAdsTypes).screen().input().ui()),
          ads(engine::installAdNetworks(world(), settings)) {
        if (!withOrchestrator) return;
        engine::Object& manager = objects().createObject("AdsManager");
        fallback = &manager.addComponent<game::FallbackAdLoad>();
        script = &manager.addComponent<AdsScript>();
        script->cancelCalls("LoadScene");  // the test stays in its own world
        // The script is handed the object and not the component, so the FallbackAdLoad has to sit
        // on that same manager object.
        script->fallbackAds = manager.ref();
        script->TamsoId = "4471206";
        setIds("banner", "inter");
    }

    // Interstitial and rewarded identifiers share one string, which is enough while a test does
    // not need to tell them apart. Tests that do, or that want one set to behave differently,
    // overwrite single fields afterwards and before the request.
    void setIds(const std::string& banner, const std::string& inter) {
        script->BannerId = script->BannerId1 = script->BannerId2 = banner;
        script->InterstitialID = script->InterstitialID1 = script->InterstitialID2 = inter;
        script->RewardedID = script->RewardedID1 = script->RewardedID2 = inter;
    }
    // Gives the first word of the card's network label and the placement, so a label beginning
    // with "Primary " over placement "i0" reads "Primary i0". An empty string means that no
    // full-screen ad is up. A label without a space is taken whole, since substr accepts npos as a
    // length.
    std::string onScreen() const {
        if (!ads.overlay.fullScreenShowing()) return "";
        engine::Object* screenObject = ads.overlay.fullScreenObject();
        auto* network = screenObject->findDescendant("Card/Network")->component<engine::UiText>();
        auto* placement = screenObject->findDescendant("Card/Placement")->component<engine::UiText>();
        return network->text.substr(0, network->text.find(' ')) + " " + placement->text;
    }
    // Runs a full-screen ad to the end of its countdown and closes it.
    void watchAndClose() {
        // The extra tenth of a second puts the close past the end of the countdown. This also has
        // to work at time scale 0, because an ad of the second network freezes the game while it
        // is up.
        seconds(ads.overlay.countdown() + 0.1);
        ads.overlay.close();
        frames(2);
    }
};

TEST(AdsPlacements, LoadAllAdsRequestsInOrderWithTheDiagnosticsAndHidesAllButTheTopStacks) {
    AdsWorld w;
    // Drops what the start-up wrote, so that the exact counts below belong to this one call.
    w.log.clear();
    w.script->LoadAllAds();
    const std::vector<std::string> lines = w.log.texts();
    // count() compares whole lines: "requestTopRightBanner" is found 4 times although
    // "requestTopRightBanner1" and "requestTopRightBanner2" contain it and are logged as well.
    // containsPart() is the one that looks inside a line.
    EXPECT_EQ(w.log.count("requestTopLeftBanner"), 4);
    EXPECT_EQ(w.log.count("requestTopRightBanner"), 4);
    EXPECT_EQ(w.log.count("requestTopRightBanner1"), 4);
    EXPECT_EQ(w.log.count("requestTopRightBanner2"), 10);
    EXPECT_EQ(w.log.count("requestTopLeftLargeBanner2"), 10);
    EXPECT_EQ(w.log.count("requestBottomLeftLargeBanner1"), 4);
    // First lines of each placement, in the order the requests are made.
    const auto firstOf = [&](const std::string& t) { return std::find(lines.begin(), lines.end(), t) - lines.begin(); };
    // A line that was not logged gets the index lines.size(), larger than that of any logged line,
    // so on the left side of a comparison it makes the check fail.
    EXPECT_LT(firstOf("requestTopLeftBanner"), firstOf("requestTopRightBanner"));
    EXPECT_LT(firstOf("requestTopRightBanner"), firstOf("requestTopLeftLargeBanner"));
    EXPECT_LT(firstOf("requestTopLeftLargeBanner"), firstOf("requestBottomLeftLargeBanner"));
    EXPECT_LT(firstOf("requestBottomLeftLargeBanner"), firstOf("requestInterstitial"));
    EXPECT_EQ(lines.back(), "requestInterstitial2");

    // No time has passed since the requests, so nothing has loaded yet. Visibility is a property
    // of the view and does not wait for its ad.
    EXPECT_TRUE(allVisible(w.script->TopLeftBanner));
    EXPECT_TRUE(allVisible(w.script->TopRightBanner));
    EXPECT_TRUE(noneVisible(w.script->BottomLeftBanner));
    EXPECT_TRUE(noneVisible(w.script->TopLeftLargeBanner));
    EXPECT_TRUE(noneVisible(w.script->BottomLeftLargeBanner));
    // The trio is checked view by view without a null test, so LoadAllAds() must have created all
    // three.
    for (const auto& v : w.script->BottomRightLargeBanner) EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(w.script->SmartBanner, nullptr);  // requested only on its own request
}

TEST(AdsPlacements, FlagsFollowTheHandlersAndSurviveReplacementWhichLeaksNothing) {
    // Only the first identifier set fills: BannerId2's stacks and the third of the trio stay false.
    AdsWorld w(settingsFrom(R"({ "ads": { "primary": { "units": { "b2": { "fill": false } } } } })"));
    // Set after the constructor gave all three banner identifiers the same value, and before the
    // requests. "b2" is the unit that the settings above refuse to fill.
    w.script->BannerId2 = "b2";
    w.script->LoadAllAds();
    w.seconds(1.0);
    EXPECT_TRUE(w.script->TLBanner && w.script->TLBanner1 && w.script->TLBanner2);
    EXPECT_TRUE(w.script->TRBanner && w.script->TRBanner1 && w.script->TRBanner2);
    EXPECT_TRUE(w.script->BLBanner);
    // All views of the two large stacks are requested with BannerId2, so not one of their flags is
    // set. The bottom-right trio takes one identifier per view, which is why its first two flags
    // are set and the third is not.
    EXPECT_FALSE(w.script->TLLBanner || w.script->TLLBanner1 || w.script->TLLBanner2);
    EXPECT_FALSE(w.script->BLLBanner || w.script->BLLBanner1 || w.script->BLLBanner2);
    EXPECT_TRUE(w.script->BRLBanner && w.script->BRLBanner1);
    EXPECT_FALSE(w.script->BRLBanner2);

    const int views = w.ads.primary.liveBannerViews();
    // Five stacks and the bottom-right trio. Views whose ad did not fill count too, because the
    // view exists whether or not it has something to show. The top-centre and smart banners are
    // not requested here and add nothing.
    EXPECT_EQ(views, 5 * AdsScript::kStackSize + 3);
    // Empty identifiers do not load, so no handler can set a flag again in the next three rounds.
    // Flags that are still true afterwards date from the first round, and an unchanged number of
    // views means each round released the ones it replaced.
    w.setIds("", "");
    for (int i = 0; i < 3; ++i) w.script->LoadAllAds();
    w.seconds(1.0);
    EXPECT_EQ(w.ads.primary.liveBannerViews(), views);
    EXPECT_EQ(w.ads.primary.liveFullScreenAds(), 3);
    EXPECT_TRUE(w.script->TLBanner && w.script->BRLBanner1);  // never cleared
}

TEST(AdsPlacements, ShowsOfSingleViewsWaitForTheirFlags) {
    AdsWorld w;
    w.script->LoadAllAds();
    // Right after start-up the top-left stack shows all its views, loaded or not.
    w.script->Hide_TopLeftB();
    w.script->Show_TopLeftB();
    EXPECT_TRUE(allVisible(w.script->TopLeftBanner));
    EXPECT_FALSE(w.script->TopLeftBanner[0]->isLoaded());

    w.script->Show_TopCenterB();  // never requested: nothing to show
    EXPECT_EQ(w.script->TopCenterBanner, nullptr);
    w.script->Request_TopCenterB();
    w.script->Show_TopCenterB();  // requested, not loaded: TCBanner is false
    EXPECT_FALSE(w.script->TopCenterBanner->isVisible());
    // Gives the load time to finish and its handler time to set TCBanner. The same Show call that
    // did nothing before then takes effect.
    w.seconds(1.0);
    w.script->Show_TopCenterB();
    EXPECT_TRUE(w.script->TopCenterBanner->isVisible());

    // With all three flags set only the first of the bottom-right trio shows.
    w.script->Show_BottomRightLargeB();
    EXPECT_TRUE(w.script->BottomRightLargeBanner[0]->isVisible());
    EXPECT_FALSE(w.script->BottomRightLargeBanner[1]->isVisible());
    EXPECT_FALSE(w.script->BottomRightLargeBanner[2]->isVisible());
    w.script->Hide_BottomRightLargeB();
    EXPECT_FALSE(w.script->BottomRightLargeBanner[0]->isVisible());

    // Banner shows need both switches; hides need none.
    w.script->PexalOn = false;
    w.script->Show_BottomLeftB();
    // This stack has been hidden since LoadAllAds(), so it staying hidden means the show was
    // refused. The top-left stack below was visible, so there the hide really changed something
    // while PexalOn was off.
    EXPECT_TRUE(noneVisible(w.script->BottomLeftBanner));
    w.script->Hide_TopLeftB();
    EXPECT_TRUE(noneVisible(w.script->TopLeftBanner));
}

TEST(AdsPlacements, ShowInterstitialPicksTheFirstLoadedOrHandsOverToTheSecondNetwork) {
    struct Case {
        const char* name;
        bool adsOn, pexalOn;
        std::string ids[3];
        std::string expected;  // what ends up on screen
        bool replaced;         // the interstitial trio was renewed
    };
    // A loaded primary ad is looked for first. With ids "", "i1", "" the first does not load and
    // the second is shown. With none loaded the request goes to the second network even when
    // PexalOn is off. With one loaded and PexalOn off nothing appears at all, because the handover
    // depends on nothing being loaded and not on the switch.
    const std::vector<Case> cases{
        {"primary loaded", true, true, {"i0", "i1", "i2"}, "Primary i0", true},
        {"only the second loaded", true, true, {"", "i1", ""}, "Primary i1", true},
        {"none loaded", true, true, {"", "", ""}, "Second inter_1", false},
        {"PexalOn off, loaded", true, false, {"i0", "i1", "i2"}, "", false},
        {"PexalOn off, none loaded", true, false, {"", "", ""}, "Second inter_1", false},
        {"ads off", false, true, {"i0", "i1", "i2"}, "", false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that neither an ad left on the screen nor a renewed trio
        // reaches the next one.
        AdsWorld w;
        w.script->InterstitialID = c.ids[0];
        w.script->InterstitialID1 = c.ids[1];
        w.script->InterstitialID2 = c.ids[2];
        w.script->Request_Interstitial();
        w.seconds(1.0);
        w.script->AdsOn = c.adsOn;
        w.script->PexalOn = c.pexalOn;
        const engine::InterstitialAd* before = w.script->Interstitial[0].get();
        w.script->Show_Interstitial();
        w.seconds(1.0);  // the second network's initialisation and load
        EXPECT_EQ(w.onScreen(), c.expected) << c.name;
        // Renewal is read from the first element alone. In the case where the second ad is shown,
        // Interstitial[0] is replaced as well, so showing one renews more than the ad that was
        // used.
        EXPECT_EQ(w.script->Interstitial[0].get() != before, c.replaced) << c.name;
        // "inter1" is the line written when the chain tries its first placement. Its absence shows
        // that the second network was not even asked, and not merely that its ad stayed off the
        // screen.
        EXPECT_EQ(w.log.contains("inter1"), c.expected.starts_with("Second")) << c.name;
    }
}

TEST(FallbackAdLoad, TheChainWalksOnFailuresAndAShownAdRestoresTheScaleItFound) {
    // The first two placements fail to load, each for a different reason, and inter_3 has no entry
    // and so keeps the default behaviour. The chain must therefore walk inter_1, inter_2, inter_3
    // and stop there.
    AdsWorld w(settingsFrom(R"({ "ads": { "second": { "placements": {
        "inter_1": { "fill": false, "failure": "no fill" }, "inter_2": { "failure": "internal error" } } } } })"));
    w.setIds("", "");  // no primary interstitial: everything goes to the second network
    w.script->LoadAllAds();
    // Initialised beforehand, so that each request below makes one chain.
    w.fallback->InitializeAds();
    // The initialisation callback makes a request of its own, so by now that ad is on the screen.
    // It is watched and closed first, or it would occupy the screen and spoil the counts in the
    // loop.
    w.seconds(2.0);
    w.watchAndClose();
    // Neither value is 1, so code that simply put the scale back to 1 after an ad would fail both
    // rounds.
    for (const float found : {0.f, 0.8f}) {
        w.log.clear();
        w.time().setScale(found);  // the mission dialog froze the game, or a fight runs
        w.script->Show_Interstitial();
        w.seconds(2.0);
        EXPECT_EQ(w.onScreen(), "Second inter_3");
        EXPECT_EQ(w.time().scale(), 0.f);
        // One line for each placement: a failed one is passed over and not tried again within the
        // same chain.
        for (const char* line : {"inter1", "inter2", "inter3"}) EXPECT_EQ(w.log.count(line), 1) << line;
        EXPECT_TRUE(w.log.containsPart("Error showing Ad Unit inter_1: NO_FILL - "));
        EXPECT_TRUE(w.log.containsPart("Error showing Ad Unit inter_2: INTERNAL_ERROR - "));
        EXPECT_FALSE(w.log.containsPart("Error showing Ad Unit inter_3"));
        w.watchAndClose();
        EXPECT_FLOAT_EQ(w.time().scale(), found);
        EXPECT_TRUE(w.log.contains("Show complete: inter_3 COMPLETED"));
        EXPECT_TRUE(w.ads.second.bannerShown());  // the network's banner comes up after every ad
    }
}

TEST(FallbackAdLoad, ABrokenShowNeverLeavesTheGameFrozen) {
    // With showFailsAfter the show begins normally and breaks off half a second later, so the
    // failure arrives when the game is already frozen.
    AdsWorld w(settingsFrom(R"({ "ads": { "second": { "placements": {
        "inter_1": { "showFailure": "video player error", "showFailsAfter": 0.5 } } } } })"));
    w.setIds("", "");
    w.time().setScale(1.f);
    w.script->Show_Interstitial();
    w.seconds(1.0);  // initialised, loaded and on screen
    // Checked while the ad is still up, since a scale of 1 at the end proves a restore only if the
    // scale was 0 before. Nobody closes this ad: the failure itself has to bring the time back.
    EXPECT_EQ(w.time().scale(), 0.f);
    w.seconds(1.0);
    EXPECT_FALSE(w.ads.overlay.fullScreenShowing());
    EXPECT_EQ(w.time().scale(), 1.f);
    EXPECT_TRUE(w.log.containsPart("Show failed for inter_1: VIDEO_PLAYER_ERROR"));
}

TEST(FallbackAdLoad, ARewardedRequestGrantsNothing) {
    AdsWorld w;
    int granted = 0;
    // The event is static and outlives the test, while the listener holds a reference to the local
    // counter. It therefore has to be removed before the test ends, and the token is kept for
    // that.
    const auto token = game::FallbackAdLoad::onRewardedVideoAdCompletedEvent.add([&] { ++granted; });
    w.script->Show_Rewarded();
    w.seconds(1.0);
    EXPECT_EQ(w.onScreen(), "Second inter_1");  // rewarded requests end in the interstitial chain
    w.watchAndClose();
    EXPECT_FALSE(w.log.contains("rewared Player"));
    // Even a completed "Rewarded_Android" only writes the line.
    w.fallback->onShowComplete("Rewarded_Android", engine::PlacementCompletion::Completed);
    // A skipped show must add no second line, so the count of 1 below comes from the completed
    // call alone.
    w.fallback->onShowComplete("Rewarded_Android", engine::PlacementCompletion::Skipped);
    EXPECT_EQ(w.log.count("rewared Player"), 1);
    EXPECT_EQ(granted, 0);
    game::FallbackAdLoad::onRewardedVideoAdCompletedEvent.remove(token);
    EXPECT_TRUE(game::FallbackAdLoad::onRewardedVideoAdCompletedEvent.empty());
}

TEST(FallbackAdLoad, RewardedEventsTakeSubscribersFromAnyThread) {
    game::RewardedVideoEvent event;
    std::atomic<int> calls{0};
    const auto keeper = event.add([&] { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Four threads make 2000 pairs of add and remove between them. Each removes by the
            // token it has just received, so a token handed out twice would take away another
            // thread's listener or the keeper.
            for (int i = 0; i < 500; ++i) event.remove(event.add([&] { ++calls; }));
        });
    for (auto& t : threads) t.join();
    event.raise();  // only the one that stayed: no add or remove was lost
    EXPECT_EQ(calls.load(), 1);
    event.remove(keeper);
    EXPECT_TRUE(event.empty());
}

// A new run starts without the last one's orchestrator, second network or reward listeners:
// a screen of the old run still subscribed would be paid for the next run's video.
TEST(AdsScript, ANewRunForgetsTheOrchestratorTheSecondNetworkAndTheRewardListeners) {
    AdsWorld w;
    // Both instances must be set beforehand, or the checks after the reset would pass without
    // testing anything.
    ASSERT_TRUE(AdsScript::instance);
    ASSERT_TRUE(game::FallbackAdLoad::instance);
    // The tokens are dropped on purpose: these listeners stand for screens that did not
    // unsubscribe, and the reset alone has to clear them.
    game::FallbackAdLoad::onRewardedVideoAdCompletedEvent.add([] {});
    game::FallbackAdLoad::onRewardedVideoAdCompletedEvent6.add([] {});
    game::AdsFacade::_interstitialOnGpEndId = "left over";
    game::resetRunState();
    // The world and its manager object are still alive at this point, so the empty references come
    // from resetRunState() and not from the components being destroyed.
    EXPECT_FALSE(AdsScript::instance);
    EXPECT_FALSE(game::FallbackAdLoad::instance);
    EXPECT_TRUE(game::FallbackAdLoad::onRewardedVideoAdCompletedEvent.empty());
    EXPECT_TRUE(game::FallbackAdLoad::onRewardedVideoAdCompletedEvent6.empty());
    EXPECT_TRUE(game::AdsFacade::_interstitialOnGpEndId.empty());
    EXPECT_FALSE(game::AdsFacade::orchestratorPresent());
}

TEST(FallbackAdLoad, RequestsBeforeInitialisationLoadTheFirstPlacementTwice) {
    AdsWorld w;
    w.setIds("", "");
    w.log.clear();
    // InitializeAds() has not been called here, unlike in the chain test, so this request starts
    // the initialisation as well.
    w.script->Show_Interstitial();
    w.seconds(1.0);
    EXPECT_EQ(w.log.count("inter1"), 2);  // once directly, once from the initialisation callback
    EXPECT_EQ(w.log.count("Ad Loaded: inter_1"), 2);
    w.watchAndClose();
    w.seconds(0.5);  // the second load found the screen taken; its show failed and restored nothing wrong
    // Had the second show taken the frozen 0 for the scale to restore, the game would still stand
    // at 0 here.
    EXPECT_EQ(w.time().scale(), 1.f);
}

TEST(AdsFacade, ForwardsEveryOperationAndDoesNothingWithoutAnOrchestrator) {
    using Check = std::function<bool(AdsScript&)>;
    struct Case {
        const char* name;
        std::function<void()> operation;
        Check effect;  // true once the operation has reached the orchestrator
    };
    // hidden and shown take a pointer to a member of AdsScript and return a check on that stack,
    // so the table below can name the stack and leave the reading to the two helpers.
    const auto hidden = [](auto member) { return [member](AdsScript& a) { return noneVisible(a.*member); }; };
    const auto shown = [](auto member) { return [member](AdsScript& a) { return allVisible(a.*member); }; };
    // The first letter of a name matters: the loop hides the five stacks before an operation whose
    // name starts with 's' and shows them before any other. A case under another kind of name
    // would start from the wrong state.
    const std::vector<Case> cases{
        {"showBanner", [] { game::AdsFacade::showBanner(); }, shown(&AdsScript::TopLeftBanner)},
        {"showBanner2", [] { game::AdsFacade::showBanner2(); }, shown(&AdsScript::TopRightBanner)},
        {"showBigBanner", [] { game::AdsFacade::showBigBanner(); }, shown(&AdsScript::TopLeftLargeBanner)},
        {"showBigBanner_TopLeft", [] { game::AdsFacade::showBigBanner_TopLeft(); }, shown(&AdsScript::TopLeftLargeBanner)},
        {"showBigBanner_BottomLeft", [] { game::AdsFacade::showBigBanner_BottomLeft(); },
         shown(&AdsScript::BottomLeftLargeBanner)},
        {"hideBanner", [] { game::AdsFacade::hideBanner(); }, hidden(&AdsScript::TopLeftBanner)},
        {"hideBanner2", [] { game::AdsFacade::hideBanner2(); },
         [](AdsScript& a) { return noneVisible(a.TopRightBanner) && noneVisible(a.BottomLeftBanner); }},
        {"hideBigBanner", [] { game::AdsFacade::hideBigBanner(); },
         [](AdsScript& a) {
             return noneVisible(a.TopLeftLargeBanner) && noneVisible(a.BottomLeftLargeBanner) &&
                    !a.BottomRightLargeBanner[0]->isVisible();
         }},
    };
    for (const Case& c : cases) {
        // The effect is expected to equal withOrchestrator. The run without one thus also proves
        // that the check is false beforehand, and that it is the operation which makes it true in
        // the other run.
        for (const bool withOrchestrator : {false, true}) {
            AdsWorld w;
            w.script->LoadAllAds();
            w.seconds(1.0);
            // Every stack visible, so that both shows and hides have something to change.
            for (auto* stack : {&w.script->TopLeftBanner, &w.script->TopRightBanner, &w.script->BottomLeftBanner,
                                &w.script->TopLeftLargeBanner, &w.script->BottomLeftLargeBanner})
                for (auto& v : *stack) c.name[0] == 's' ? v->hide() : v->show();
            for (auto& v : w.script->BottomRightLargeBanner) v->show();
            engine::Ref<AdsScript> keep = AdsScript::instance;
            // Clears the static reference and leaves the component alive, so its banners can still
            // be read through w.script to see that nothing moved.
            if (!withOrchestrator) AdsScript::instance.reset();
            EXPECT_EQ(game::AdsFacade::orchestratorPresent(), withOrchestrator);
            c.operation();
            EXPECT_EQ(c.effect(*w.script), withOrchestrator) << c.name << (withOrchestrator ? " with" : " without");
        }
    }
    // The full-screen operations: an ad with an orchestrator, nothing without one.
    for (const auto& operation : std::vector<std::function<void()>>{
             [] { game::AdsFacade::showAd(""); }, [] { game::AdsFacade::ShowRewardedVideo(""); },
             [] { game::AdsFacade::showRewardVideo(""); }}) {
        for (const bool withOrchestrator : {false, true}) {
            AdsWorld w;
            w.seconds(1.0);
            if (!withOrchestrator) AdsScript::instance.reset();
            operation();
            w.seconds(1.0);
            // Asks whether some ad is up, not which network it came from. The second before this
            // check covers the initialisation and load of the second network.
            EXPECT_EQ(w.ads.overlay.fullScreenShowing(), withOrchestrator);
        }
    }
    // The first three calls have no result to look at: what counts is that they return without an
    // orchestrator. showAd is the one that could put something on the screen.
    AdsWorld none({}, false);
    game::AdsFacade::loadRewardedVideo("");
    game::AdsFacade::reportApplicationOpen();
    game::AdsFacade::showLogs(true);
    game::AdsFacade::showAd("");
    none.seconds(1.0);
    EXPECT_FALSE(none.ads.overlay.fullScreenShowing());
}

TEST(AdTriggers, PanelsRequestAndHideAdsAsTheyOpenAndClose) {
    AdsWorld w;
    w.script->LoadAllAds();
    w.seconds(1.0);
    engine::Object& panel = w.objects().createObject("LoadingPanel");
    // Switched off before the components are added, so that their reaction to opening waits for
    // the setActive(true) below.
    panel.setActive(false);
    panel.addComponent<game::large_Banner_Right>();
    panel.addComponent<game::BannerHideCall>();

    panel.setActive(true);
    EXPECT_TRUE(allVisible(w.script->BottomLeftLargeBanner));
    // The banner stack is shown within setActive() itself, but the interstitial needs a frame to
    // follow.
    w.frames(1);
    EXPECT_EQ(w.onScreen(), "Primary inter");
    w.watchAndClose();

    // Put up so that closing the panel has a bottom-right banner to hide. The top-left and
    // top-right stacks are still visible from LoadAllAds().
    w.script->Show_BottomRightLargeB();
    w.log.clear();
    panel.setActive(false);
    EXPECT_TRUE(noneVisible(w.script->BottomLeftLargeBanner));
    EXPECT_FALSE(w.script->BottomRightLargeBanner[0]->isVisible());
    EXPECT_TRUE(noneVisible(w.script->TopLeftBanner));
    EXPECT_TRUE(noneVisible(w.script->TopRightBanner));
    EXPECT_TRUE(w.log.contains("Banner Hide"));

    // Without an orchestrator the same panel does nothing.
    AdsScript::instance.reset();
    // Called on the component directly, since the static reference is gone. The top-left stack is
    // visible again and would disappear if closing the panel still reached the orchestrator.
    w.script->Show_TopLeftB();
    w.log.clear();
    panel.setActive(true);
    panel.setActive(false);
    w.frames(1);
    EXPECT_FALSE(w.ads.overlay.fullScreenShowing());
    EXPECT_TRUE(allVisible(w.script->TopLeftBanner));
    EXPECT_FALSE(w.log.contains("Banner Hide"));
}

TEST(AdTriggers, MiniAdCloseButtonFollowsTheSprite) {
    AdsWorld w({}, false);
    engine::Object& panel = w.objects().createObject("MiniAdPanel");
    engine::Object& close = w.objects().createObject("Close", &panel);
    engine::Object& ad = w.objects().createObject("MiniAd", &panel);
    auto& image = ad.addComponent<engine::UiImage>();
    auto& mini = ad.addComponent<game::MiniAd_Hide>();
    mini.closebtn = close.ref();
    mini.MiniADPanell = panel.ref();
    // The component reads the image once a frame, so each change of the sprite name is followed by
    // one frame before the button is checked. An empty name means no ad and no button.
    w.frames(1);
    EXPECT_FALSE(close.activeSelf());
    image.sprite = "menu_icon_apps";
    w.frames(1);
    EXPECT_TRUE(close.activeSelf());
    image.sprite.clear();
    w.frames(1);
    EXPECT_FALSE(close.activeSelf());
    mini.HideMiniAd();
    // activeSelf() is the object's own switch. The ad must be off in its own right, not just
    // through its parent panel.
    EXPECT_FALSE(ad.activeSelf());
    EXPECT_FALSE(panel.activeSelf());
}

TEST(AdTriggers, NativeAdRingFillsOverItsTimeStopsWhenFrozenAndSurvivesAZeroTime) {
    // With a time of 4 the ring is at 2 / 4 = 0.5 after two seconds. For 0 and -1 there is no
    // meaningful fraction, and the ring must simply be full instead of dividing by zero or running
    // backwards.
    for (const float duration : {4.f, 0.f, -1.f}) {
        AdsWorld w({}, false);
        engine::Object& ring = w.objects().createObject("Ring");
        auto& image = ring.addComponent<engine::UiImage>();
        auto& timer = ring.addComponent<game::Healthbar_NativeAd_AG>();
        timer.circularSilder = &image;
        timer.time = duration;
        w.seconds(2.0);
        const float afterTwo = image.fillAmount;
        EXPECT_FALSE(std::isnan(afterTwo));
        EXPECT_NEAR(afterTwo, duration > 0.f ? 0.5f : 1.f, 0.02f) << duration;
        w.time().setScale(0.f);
        w.seconds(1.0);
        // A second at scale 0 adds nothing, so the ring counts game time and not real time.
        EXPECT_FLOAT_EQ(image.fillAmount, afterTwo);
        w.time().setScale(1.f);
        w.seconds(3.0);
        // By now 2 + 3 = 5 seconds of game time have passed, more than the longest duration, so
        // the fill has to stop at 1 and not run on to 1.25.
        EXPECT_FLOAT_EQ(image.fillAmount, 1.f);
    }
}

}  // namespace
