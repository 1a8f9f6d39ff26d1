// The fight's button handler: ad pacing with the loading panel, pause and resume, next level,
// home, and the fighter swap.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/PrefKeys.h"
#include "game/opponents/EnemyAI.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

// Drives the fight's button handler through real clicks and simulated time, then checks panels,
// stored preferences, logged events, scenes and opponent AI. Each test builds a Fight, whose
// constructor makes the interface and runs one frame before anything is clicked. Stored settings
// are written after that and before the click that reads them. The pacing tests lean on a static
// call counter that outlives a single interface, while the other tests read state directly from
// the controller and the world.
struct Fight : MatchWorld {
    Fight() {
        makeInterface();
        frame();
    }
    bool loadingShown() { return controller().Loadingpanelll->activeSelf(); }
    void pauseAndResume() {
        controller().onClickPause();
        EXPECT_TRUE(controller().pausePanel->activeSelf()) << "the pause panel opens whatever the pacing";
        // Read straight after the click, with no frame in between, so the panel has to be up by
        // the time the pause call returns.
        shownOnCall.push_back(loadingShown());
        // Waiting out the four seconds also keeps one call's panel from still being up when the
        // next call is recorded.
        seconds(4.2);
        EXPECT_FALSE(loadingShown()) << "the loading panel stays for four seconds";
        controller().onClickResume();
        EXPECT_FALSE(controller().pausePanel->activeSelf());
    }
    std::vector<bool> shownOnCall;
};

// One pacing case. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores, as GoogleTest requires.
struct Pacing {
    const char* name;
    const char* setting;  // "ShowAdAfterLevel" as the remote configuration stored it
    std::vector<bool> shown;  // loading panel on calls 1 … 5 since the app started
};

class AdPacing : public ::testing::TestWithParam<Pacing> {};

TEST_P(AdPacing, LoadingPanelComesOnEveryNthPauseOrResultCall) {
    const Pacing& c = GetParam();
    Fight m;
    m.prefs->setString(game::prefkeys::ShowAdAfterLevel, c.setting);
    for (int i = 0; i < 5; ++i) m.pauseAndResume();
    // Comparing whole vectors checks both the number of calls and the position of each showing.
    EXPECT_EQ(m.shownOnCall, c.shown);
    // Five calls ending at 6 means the counter stands at 1 before the first pause, so each case
    // depends on starting from that value.
    EXPECT_EQ(game::enemyDisable_EG12::show_even_ad, 6) << "every call counts, shown or not";
}

// With "2" the panel comes on calls 2 and 4; with " 3 " only call 3 falls within the five. "-2"
// gives the same row as "2". The number in too_large_is_never does not fit a 32-bit int and must
// turn pacing off, not wrap round to some other interval.
INSTANTIATE_TEST_SUITE_P(
    Controller, AdPacing,
    ::testing::Values(Pacing{"every_second", "2", {false, true, false, true, false}},
                      Pacing{"every_call", "1", {true, true, true, true, true}},
                      Pacing{"every_third_with_blanks", " 3 ", {false, false, true, false, false}},
                      Pacing{"negative_counts_as_its_size", "-2", {false, true, false, true, false}},
                      Pacing{"zero_is_never", "0", {false, false, false, false, false}},
                      // Nothing fetched yet, or text that is no number: pacing off, as "0".
                      Pacing{"empty_is_never", "", {false, false, false, false, false}},
                      Pacing{"words_are_never", "two", {false, false, false, false, false}},
                      Pacing{"trailing_junk_is_never", "2x", {false, false, false, false, false}},
                      Pacing{"too_large_is_never", "99999999999", {false, false, false, false, false}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Controller, PacingCountsCallsSinceTheAppStartedAcrossFightScenes) {
    Fight m;
    m.prefs->setString(game::prefkeys::ShowAdAfterLevel, "2");
    m.controller().onClickPause();  // call 1
    EXPECT_FALSE(m.loadingShown());
    // A new fight interface (the next visit to the fight) carries on with the same count.
    m.objects().destroy(*m.interfaceRoot);
    // If the count belonged to the interface, the pause after the rebuild would be call 1 again
    // and show nothing under a pacing of 2.
    m.frame();
    m.makeInterface();
    m.frame();
    m.controller().onClickPause();  // call 2
    EXPECT_TRUE(m.loadingShown());
}

TEST(Controller, LoadingPanelPlaysItsAdcallAnimation) {
    Fight m;
    // A pacing of 1 brings the panel up on the very first call, so its animator is running when
    // the state is read.
    m.prefs->setString(game::prefkeys::ShowAdAfterLevel, "1");
    m.controller().onClickPause();
    m.frame();
    auto* animator = m.controller().Loadingpanelll->component<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "adcall");
}

TEST(Controller, ResultScreensStillWorkWhenThePacingIsNotANumber) {
    // Both settings turn pacing off. The win must still reach its result screen, and the fade must
    // finish, without the loading panel.
    for (const char* setting : {"", "not a number"}) {
        Fight m;
        m.prefs->setString(game::prefkeys::ShowAdAfterLevel, setting);
        engine::Object& mission = m.makeMissionDialog();
        engine::Object& opponent = m.makeFighter("Enemy");
        m.frame();
        mission.component<game::StartMissionGame>()->TScale1();
        opponent.component<game::Health_agwrhone>()->SubstractHealth(100);
        // Just past five seconds after the blow the result screen is up; another 1.5 seconds lets
        // its fade finish.
        m.seconds(5.1);
        EXPECT_TRUE(m.shown("LevelComplete")) << setting;
        EXPECT_FALSE(m.loadingShown());
        m.seconds(1.5);
        auto* fade = m.object("Fader")->component<engine::UiImage>();
        EXPECT_FALSE(fade->enabled()) << "the screen's fade from black ran to its end";
    }
}

TEST(Controller, PauseButtonsComeInLateOnlyWhenTheRemoteSwitchSaysSo) {
    for (int delay : {0, 1}) {
        Fight m;
        m.prefs->setInt(game::prefkeys::EnableDelayForbuttonsOnDialogs, delay);
        m.controller().onClickPause();
        m.frames(2);
        EXPECT_EQ(m.shown("ResumeButton"), delay == 0) << delay;
        // The controller's outerr handle is set only when the delay is on, two frames after the
        // pause.
        EXPECT_EQ(m.controller().outerr.get() != nullptr, delay == 1);
        m.seconds(1.6);
        EXPECT_TRUE(m.shown("ResumeButton")) << delay;
        EXPECT_TRUE(m.shown("HomeButton")) << delay;
    }
}

TEST(Controller, PauseHoldsTheOpponentsButNotTheClock) {
    Fight m;
    engine::Object& opponent = m.objects().createObject("Opponent");
    // Kept inactive while the tag, the component and enableAI are set, so the opponent is fully
    // set up when it becomes active.
    opponent.setActive(false);
    opponent.setTag("Enemy");
    auto& ai = opponent.addComponent<game::EnemyAI>();
    ai.enableAI = true;
    opponent.setActive(true);
    m.frame();
    // The enemy list is static, so exactly one entry shows that this opponent registered and that
    // none is left from another test.
    ASSERT_EQ(game::EnemyManager::enemyList.size(), 1u);
    const double before = m.time().gameTime();
    m.controller().onClickPause();
    m.seconds(1.0);
    EXPECT_FALSE(ai.enableAI);
    EXPECT_EQ(m.time().scale(), 1.f);
    EXPECT_NEAR(m.time().gameTime() - before, 1.0, 0.05) << "game time runs on behind the pause panel";
    m.controller().onClickResume();
    EXPECT_TRUE(ai.enableAI);
}

struct Progress {
    const char* name;
    // The level rises by one each time, but compare follows only when the new level is greater.
    // From 4 with compare 5, the new level 5 merely equals it, so compare stays and nothing is
    // sent; from 0 and 0, level 1 passes it and both happen.
    int level, compare;                // stored before Next
    int newLevel, newCompare;          // stored after
    bool logged;                       // "LevelNumber" sent
};

class NextLevel : public ::testing::TestWithParam<Progress> {};

TEST_P(NextLevel, RaisesTheLevelAndUnlocksOnlyBeyondTheBest) {
    const Progress& c = GetParam();
    Fight m;
    m.prefs->setInt(game::prefkeys::LevelNumber, c.level);
    m.prefs->setInt(game::prefkeys::Compare, c.compare);
    engine::LogCapture log;
    m.controller().next();
    EXPECT_EQ(m.prefs->getInt(game::prefkeys::LevelNumber), c.newLevel);
    EXPECT_EQ(m.prefs->getInt(game::prefkeys::Compare), c.newCompare);
    // Must be an ASSERT: the lines below read events.back(), which is undefined on an empty list.
    // They also need this event to be the last one sent.
    ASSERT_EQ(m.eventCount("LevelNumber"), c.logged ? 1 : 0);
    if (c.logged) {
        EXPECT_EQ(m.events.back().parameter, "LevelNumber");
        EXPECT_EQ(m.events.back().value, std::to_string(c.newLevel));
    }
    EXPECT_TRUE(log.contains("HBB Bnext"));
    EXPECT_FALSE(m.controller().sucessPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Controller, NextLevel,
                         ::testing::Values(Progress{"first_win", 0, 0, 1, 1, true},
                                           Progress{"replayed_level", 2, 5, 3, 5, false},
                                           Progress{"reaching_the_best", 4, 5, 5, 5, false},
                                           Progress{"past_the_last_level", 9, 9, 10, 10, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Controller, NextOpensTheLevelSelection) {
    Fight m;
    m.controller().next();
    m.frame();
    EXPECT_EQ(m.scenes().activeSceneName(), "LevelSelection");
}

TEST(Controller, HomeGoesToTheMainMenuAndPutsTheFightScreensAway) {
    Fight m;
    m.controller().onClickPause();
    // References are taken before going home, because the scene change may remove the controller
    // they are read from. The checks at the end test them for null before use.
    const engine::ObjectRef pause = m.controller().pausePanel;
    const engine::ObjectRef hud = m.controller().hood;
    engine::LogCapture log;
    m.controller().onClickHome();
    // The waits of 0.4 and then 0.3 seconds bracket the half-second delay: still in the fight at
    // 0.4, in the menu by 0.7.
    m.seconds(0.4);
    EXPECT_TRUE(pause->activeSelf()) << "half a second passes first";
    m.seconds(0.3);
    EXPECT_TRUE(log.contains("HBB BM"));
    EXPECT_EQ(m.scenes().activeSceneName(), "Main_Menu_myown");
    // The menu may remove the fight's interface altogether; if it is still there, it is hidden.
    EXPECT_TRUE(!pause || !pause->activeSelf());
    EXPECT_TRUE(!hud || !hud->activeSelf());
}

TEST(Controller, ContinueWithoutAChosenFighterKeepsTheFighterAndResumes) {
    Fight m;
    engine::Object& opponent = m.objects().createObject("Opponent");
    opponent.setActive(false);
    opponent.setTag("Enemy");
    auto& ai = opponent.addComponent<game::EnemyAI>();
    ai.enableAI = true;
    opponent.setActive(true);
    m.frame();
    // Opening the fighter choice holds the AI just as pausing does, so continuing has to release
    // it even when no fighter was picked.
    m.controller().SelectPlayerOnRuntime();
    EXPECT_TRUE(m.controller().PlayerSelectPanel->activeSelf());
    EXPECT_FALSE(ai.enableAI);
    m.controller().onClickContinue();
    EXPECT_FALSE(m.controller().PlayerSelectPanel->activeSelf());
    EXPECT_TRUE(ai.enableAI);
}

}  // namespace
}  // namespace match_test
