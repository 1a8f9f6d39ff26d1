// The ads over a whole run with the ad layer on: the menu, two won fights and their result
// screens, with the result-screen ad paced to every second result.
#include <gtest/gtest.h>

#include "engine/services/AdNetworks.h"
#include "engine/services/PrimaryAdNetwork.h"
#include "engine/services/TestAdOverlay.h"
#include "game/ads/AdsFacade.h"
#include "game/ads/AdsScript.h"
#include "game/ads/FallbackAdLoad.h"
#include "game/core/GameSettings.h"
#include "game/core/PrefKeys.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/match/MatchWorld.h"

namespace {

// A match world with the ad layer installed and an ads manager set up by hand. The networks are a
// member, so they are in place before the constructor body creates the script that uses them.
struct AdsRun : match_test::MatchWorld {
    engine::AdNetworks ads = engine::installAdNetworks(world());
    game::AdsScript* script = nullptr;

    AdsRun() {
        // Sets the pace to every second result, before the script is created.
        prefs->setString(game::prefkeys::ShowAdAfterLevel, "2");
        engine::Object& manager = objects().createObject("AdsManager");
        manager.addComponent<game::FallbackAdLoad>();
        script = &manager.addComponent<game::AdsScript>();
        script->cancelCalls("LoadScene");  // this run opens its scenes itself
        script->fallbackAds = manager.ref();
        // All three slots share one id, so the test need not know which slot an ad comes from. The
        // ids are set before LoadAllAds runs.
        script->BannerId = script->BannerId1 = script->BannerId2 = "banner";
        script->InterstitialID = script->InterstitialID1 = script->InterstitialID2 = "inter";
        script->LoadAllAds();
    }

    bool fullScreen() const { return ads.overlay.fullScreenShowing(); }

    // Starts the loaded fight from its mission dialog and wins it.
    void winTheFight() {
        scenes().loadSceneNow("Game_myown");
        adoptInterface();
        frame();
        seconds(1.0);
        // A failed ASSERT in this helper leaves only the helper; the calling test carries on with
        // its next line.
        ASSERT_FALSE(fullScreen()) << "an ad over the mission dialog";
        play("+1 click 100 on StartButton\n");
        seconds(5.5);
        ASSERT_TRUE(game::Opponents_EG12::Opponent);
        // One large hit ends the fight, so the result does not depend on how the fighters play.
        game::Opponents_EG12::Opponent->component<game::Health_agwrhone>()->SubstractHealth(1000);
        ASSERT_TRUE(until([&] { return shown("LevelComplete"); }, 8.0));
    }
};

TEST(AdFlow, TheResultScreenAdComesOnTheSecondResultClosesAndNextWorks) {
    AdsRun run;
    run.scenes().loadSceneNow("Main_Menu_myown");
    run.seconds(1.0);
    EXPECT_TRUE(run.ads.overlay.bannerShown(engine::PrimaryAdNetwork::kOverlayNetwork, engine::BannerAnchor::TopLeft,
                                            engine::BannerSize::FullBanner))
        << "the menu's banner";

    run.winTheFight();
    // As long as the wait allowed for the ad after the second fight, so an ad that was merely late
    // would be caught here.
    run.seconds(3.0);
    EXPECT_FALSE(run.fullScreen()) << "the first result has no ad";
    EXPECT_FALSE(run.shown("LoadingPanel"));
    run.play("+1 click 100 on NextButton\n");
    run.frames(3);
    EXPECT_EQ(run.scenes().activeSceneName(), "LevelSelection");

    run.winTheFight();
    ASSERT_TRUE(run.until([&] { return run.fullScreen(); }, 3.0)) << "the second result brings the ad";
    // The card shows the interstitial id given in the constructor, which ties this ad to the
    // script's own placement.
    EXPECT_EQ(run.ads.overlay.fullScreenObject()->findDescendant("Card/Placement")->component<engine::UiText>()->text,
              "inter");
    EXPECT_TRUE(run.shown("LoadingPanel"));
    EXPECT_EQ(run.time().scale(), 0.f);
    // The close button is clicked only once the countdown has run out. Game time stands at scale 0
    // meanwhile, so the countdown has to run on unscaled time.
    run.seconds(run.ads.overlay.countdown() + 0.2);
    run.play("+1 click 100 on TestAdClose\n");
    run.frames(3);
    EXPECT_FALSE(run.fullScreen());
    EXPECT_GT(run.time().scale(), 0.f) << "the ad left the result screen frozen";
    // The loading panel may outlast the ad, so the test waits for it to go before it clicks
    // NextButton.
    ASSERT_TRUE(run.until([&] { return !run.shown("LoadingPanel"); }, 6.0));
    run.play("+1 click 100 on NextButton\n");
    run.frames(3);
    EXPECT_EQ(run.scenes().activeSceneName(), "LevelSelection");
    EXPECT_EQ(run.prefs->getInt(game::prefkeys::LevelNumber), 2);
}

}  // namespace

namespace {

// An ad over the mission dialog leaves the game frozen behind it; one over the running fight
// gives it back the settings' time scale.
TEST(AdFlow, AnAdRestoresTheTimeScaleItFound) {
    AdsRun run;
    run.scenes().loadSceneNow("Game_myown");
    run.adoptInterface();
    run.seconds(1.0);
    // The dialog must already be frozen, or the check after the ad would prove nothing about
    // restoring the scale.
    ASSERT_EQ(run.time().scale(), 0.f);
    game::AdsFacade::showAd("");
    ASSERT_TRUE(run.fullScreen());
    run.ads.overlay.close();
    // Leaves time for a delayed restore to show itself before the scale is checked.
    run.seconds(1.0);
    EXPECT_EQ(run.time().scale(), 0.f) << "the ad unfroze the mission dialog";
    EXPECT_TRUE(run.shown("Dialog"));

    run.play("+1 click 100 on StartButton\n");
    run.seconds(2.0);
    const auto settings = game::GameSettings::load(run.resources());
    ASSERT_NE(settings, nullptr);
    // Fixes the starting point of the second half: the fight runs at the settings' scale, so going
    // to 0 and back is the ad's doing.
    ASSERT_FLOAT_EQ(run.time().scale(), settings->timeScale);
    game::AdsFacade::showAd("");
    ASSERT_TRUE(run.fullScreen());
    EXPECT_EQ(run.time().scale(), 0.f);
    run.seconds(1.0);
    run.ads.overlay.close();
    run.frames(2);
    EXPECT_FLOAT_EQ(run.time().scale(), settings->timeScale);
}

}  // namespace
