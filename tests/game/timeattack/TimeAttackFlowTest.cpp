// Time Attack as a new player plays it, with input scripts on a fresh data folder: the main
// menu's TIME ATTACK, the splash, the menu, level mode, level 1 won before the clock, level 2
// open and still open after a restart; a level lost on time; free mode with its pause,
// restart, main menu and the ad break.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PrefKeys.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/timeattack/TimeAttackRun.h"

namespace timeattack_test {
namespace {

// An absent button or component reads as closed instead of crashing the test.
bool levelOpen(MenuRun& run, int level) {
    engine::Object* button = run.object("Level" + std::to_string(level) + "Button");
    auto* b = button ? button->component<engine::UiButton>() : nullptr;
    return b && b->enabled() && b->interactable;
}

// For a missing label the result is a marker with the object's name, so a failed comparison prints
// which label was not there.
std::string textOf(MenuRun& run, std::string_view name) {
    engine::Object* o = run.object(name);
    auto* t = o ? o->component<engine::UiText>() : nullptr;
    return t ? t->text : std::string("<no text " + std::string(name) + ">");
}

float timeScale(MenuRun& run) { return run.time().scale(); }

// The helper returns void because gtest's ASSERT macros need that. A failed ASSERT leaves only
// this helper, and the calling test goes on to its next line.
void knockOutOpponent() {
    ASSERT_TRUE(game::Opponents_EG12::Opponent);
    game::Opponents_EG12::Opponent->component<game::Health_agwrhone>()->SubstractHealth(100000);
}

// The opponent cannot hurt the player, so that a long fight is not decided before the clock.
void protectPlayer(MenuRun& run) {
    // The flag is set on the fighter found now, so the fight's scene must be loaded before this is
    // called.
    engine::Object* player = run.objects().findWithTag("Player");
    ASSERT_TRUE(player);
    player->component<game::Health_agwrhone>()->invulnerable = true;
}

// Expects a run that has just started on Main_Menu_myown, where the agree button comes first, also
// after a restart. The scene changes get half a second each, the splash 3.5 s for its 3 s. The
// last two frames let the level selection set up its buttons before a caller reads them.
void goToLevelSelection(MenuRun& run) {
    run.tap("AgreeButton");
    run.tap("TimeAttackButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("Splash"); }, 0.5));
    ASSERT_TRUE(run.until([&] { return run.inScene("Main_Menu_Scene"); }, 3.5)) << "the splash opens the menu after 3 s";
    run.tap("PlayButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("Mode_Selection_Scene"); }, 0.5));
    run.tap("LevelModeButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("Level_Selection_Scene"); }, 0.5));
    run.frames(2);
}

// Stored progress is checked twice: right after the win, and after a restart that keeps nothing
// but the data folder.
TEST(TimeAttackFlow, LevelOneWonBeforeTheClockOpensLevelTwoForGood) {
    TimeAttackRun ta("Main_Menu_myown");
    MenuRun& run = ta.run();
    goToLevelSelection(run);
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelMode), 1);
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelToLoad), 1) << "a fresh install opens level 1";
    EXPECT_TRUE(levelOpen(run, 1));
    EXPECT_FALSE(levelOpen(run, 2));

    run.tap("Level1Button");
    EXPECT_TRUE(run.shown("LoadingScreen"));
    // The tap has already run a few frames, so this point lies slightly past 4 s. The scene must
    // not have changed yet, because the bar still has its 100 frames to fill.
    run.seconds(4.0);
    EXPECT_TRUE(run.inScene("Level_Selection_Scene")) << "the bar starts filling after 4 s";
    ASSERT_TRUE(run.until([&] { return run.inScene("korinGame"); }, 2.2)) << "100 frames of bar, then 0.1 s";
    run.frames(2);
    EXPECT_EQ(game::StaticVariables::MaxLevels, 1);
    // 110 s is 1 min 50 s; the frames already run take a fraction off it, and the display drops
    // the rest of that second.
    EXPECT_EQ(textOf(run, "Time"), "01 : 49") << "level 1 has 110 s";
    EXPECT_EQ(timeScale(run), 1.f) << "the fight starts running";

    run.seconds(6.0);
    knockOutOpponent();
    run.frame();
    // Read one frame after the knock-out and compared once the dialog is up. A clock that ran on
    // in between would have a lower value by then.
    const float wonAt = game::MainScript::targetTime;
    ASSERT_TRUE(run.until([&] { return run.shown("SuccessDialog"); }, 12.0));
    EXPECT_EQ(game::MainScript::targetTime, wonAt) << "the clock stops at the knock-out";
    EXPECT_FALSE(run.shown("TimeUpDialog"));
    EXPECT_EQ(timeScale(run), 0.f);
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelToLoad), 2) << "stored as the win happens";

    // The tap is made at time scale 0, so the dialog's buttons must work while the game is frozen,
    // and leaving must set the scale back to 1.
    run.tap("MenuButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("Main_Menu_Scene"); }, 0.5)) << "Main stays in Time Attack";
    EXPECT_EQ(timeScale(run), 1.f);

    // The restart happens inside the same MenuRun, so the reference `run` stays valid; objects
    // fetched from the old world do not.
    ta.restart("Main_Menu_myown");
    goToLevelSelection(run);
    EXPECT_TRUE(levelOpen(run, 2)) << "level 2 is still open after a restart";
    EXPECT_FALSE(levelOpen(run, 3));
}

// Next raises the chosen level from 3 to 4 and loads the same scene again, so the level label and
// the restored time scale show that a new fight began.
TEST(TimeAttackFlow, NextAfterAWinPlaysTheNextLevelInTheSameScene) {
    TimeAttackRun ta("korinGame", 3);
    MenuRun& run = ta.run();
    run.frames(3);
    EXPECT_EQ(textOf(run, "Level"), "LEVEL 3");
    knockOutOpponent();
    ASSERT_TRUE(run.until([&] { return run.shown("SuccessDialog"); }, 12.0));
    run.tap("NextButton");
    run.frames(3);
    EXPECT_TRUE(run.inScene("korinGame"));
    EXPECT_EQ(game::StaticVariables::MaxLevels, 4);
    EXPECT_EQ(textOf(run, "Level"), "LEVEL 4");
    EXPECT_EQ(timeScale(run), 1.f) << "the next level does not start frozen";
    // Winning level 3 stores 4, the highest level now open; pressing Next adds nothing to it.
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelToLoad), 4);
}

// Level 10 has no successor: the stored count stays at 10 instead of going to 11, and the dialog
// has to appear without its Next button.
TEST(TimeAttackFlow, TheLastLevelWonOffersNoNext) {
    TimeAttackRun ta("korinGame", 10);
    MenuRun& run = ta.run();
    knockOutOpponent();
    ASSERT_TRUE(run.until([&] { return run.shown("SuccessDialog"); }, 12.0));
    EXPECT_FALSE(run.shown("NextButton"));
    EXPECT_EQ(textOf(run, "Subline"), "All ten levels beaten!");
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelToLoad), 10);
}

TEST(TimeAttackFlow, ALevelLostOnTimeShowsTimesUpOnceAndFreezes) {
    TimeAttackRun ta("korinGame", 1);
    MenuRun& run = ta.run();
    run.frames(3);
    protectPlayer(run);
    // Set only after the first frames, because the scene gives the clock its full time when it
    // starts; the restart below relies on the same thing to show 01 : 49 again.
    game::MainScript::targetTime = 1.f;  // the end of the level's 110 s
    ASSERT_TRUE(run.until([&] { return run.shown("TimeUpDialog"); }, 1.2));
    run.frame();
    EXPECT_EQ(textOf(run, "Time"), "00 : 00");
    EXPECT_EQ(timeScale(run), 0.f);
    EXPECT_FALSE(run.shown("PauseButton"));
    EXPECT_EQ(run.objects().findWithTag("Player"), nullptr) << "the player's fighter leaves the ring";
    EXPECT_EQ(run.services().get<engine::AudioSystem>()->listener().volume(), 0.f);
    // This run never visited the level selection, which would have turned 0 into 1, so 0 means
    // that nothing was stored and the loss wrote nothing either.
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelToLoad), 0) << "nothing opened";

    // The pointer is kept because a lookup by name finds active objects only and would return null
    // once the panel is hidden.
    engine::Object* panel = run.object("TimeUpDialog");
    // Hidden by hand, the panel can come back only if time's up runs a second time during the next
    // second.
    panel->setActive(false);
    run.seconds(1.0);
    EXPECT_FALSE(run.shown("TimeUpDialog")) << "time's up runs once";

    // The panel has to be visible again, since a tap needs a visible button.
    panel->setActive(true);
    run.tap("RestartButton");
    run.frames(3);
    EXPECT_TRUE(run.inScene("korinGame"));
    EXPECT_EQ(textOf(run, "Time"), "01 : 49");
    EXPECT_FALSE(run.shown("TimeUpDialog"));
    EXPECT_EQ(run.services().get<engine::AudioSystem>()->listener().volume(), 1.f) << "the sound is back";
}

TEST(TimeAttackFlow, FreeModePauseResumeRestartAndMain) {
    TimeAttackRun ta("Mode_Selection_Scene");
    MenuRun& run = ta.run();
    run.tap("FreeModeButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("Free_Mode_Selection"); }, 0.5));
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelMode), 2);
    run.frames(2);
    run.tap("Arena2Button");
    run.tap("Opponent4Button");
    EXPECT_EQ(textOf(run, "Opponent"), "Diesel Dax");
    run.tap("FightButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("Free_Mode_Fight"); }, 0.5));
    run.frames(3);
    EXPECT_TRUE(run.shown("Arena_Gym"));
    EXPECT_FALSE(run.shown("Arena_Ring"));
    ASSERT_TRUE(game::Opponents_EG12::Opponent);
    // The buttons count from 1 and the opponents' names from 0, so Opponent4Button brings
    // LevelOpponent_3.
    EXPECT_EQ(game::Opponents_EG12::Opponent->name(), "LevelOpponent_3(Clone)");

    // Behind the mission dialog nothing runs.
    EXPECT_EQ(timeScale(run), 0.f);
    EXPECT_FALSE(run.shown("PauseButton"));
    const std::string before = textOf(run, "Time");
    run.seconds(1.0);
    EXPECT_EQ(textOf(run, "Time"), before);
    run.tap("StartButton");
    EXPECT_EQ(timeScale(run), 1.f);
    EXPECT_TRUE(run.shown("PauseButton"));
    EXPECT_TRUE(run.shown("TouchScreenControls"));
    // Two seconds are more than the display's step of one, so the text has to change if the clock
    // runs.
    run.seconds(2.0);
    EXPECT_NE(textOf(run, "Time"), before) << "the countdown runs";

    // Captures from here to the end of the test, so the counts below add up over both pauses, the
    // restart and the way to the menu.
    engine::LogCapture log;
    run.tap("PauseButton");
    EXPECT_TRUE(run.shown("PausedDialog"));
    EXPECT_EQ(timeScale(run), 0.f);
    EXPECT_FALSE(run.shown("TouchScreenControls"));
    const std::string paused = textOf(run, "Time");
    run.seconds(1.0);
    EXPECT_EQ(textOf(run, "Time"), paused);
    run.tap("ResumeButton");
    EXPECT_FALSE(run.shown("PausedDialog"));
    EXPECT_EQ(timeScale(run), 1.f);
    EXPECT_TRUE(run.shown("TouchScreenControls"));
    EXPECT_FALSE(game::startmission::again);
    // Has to stand before the second pause, which opens a dialog again.
    EXPECT_EQ(log.count("SBB DSFPT"), 1) << "one dialog ad for one pause, none for the resume";
    EXPECT_EQ(log.count("HBB Bresume"), 1);

    run.tap("PauseButton");
    run.tap("RestartButton");
    run.frames(3);
    EXPECT_EQ(log.count("HBB BR"), 1);
    EXPECT_TRUE(run.inScene("Free_Mode_Fight"));
    EXPECT_FALSE(game::startmission::again) << "the back key works in the reloaded fight";
    EXPECT_TRUE(run.shown("MissionDialog"));
    EXPECT_TRUE(run.shown("Arena_Gym")) << "the picked arena again";

    // The reloaded fight waits behind its mission dialog again, and the pause button is hidden
    // until Start is tapped.
    run.tap("StartButton");
    run.tap("PauseButton");
    run.tap("MenuButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("Main_Menu_Scene"); }, 0.5));
    EXPECT_EQ(log.count("HBB BM"), 1);
    EXPECT_FALSE(game::startmission::again);
    EXPECT_EQ(timeScale(run), 1.f) << "the menu does not start frozen";
}

// The break comes in two steps: `checking` turns true after 174 s of play, then a label counts six
// more seconds down before the panel covers the fight. The player is protected so that no
// knock-out ends the fight first.
TEST(TimeAttackFlow, FreeModeAdBreakComesAfter174SecondsOfPlay) {
    TimeAttackRun ta("Free_Mode_Fight");
    MenuRun& run = ta.run();
    run.frames(2);
    protectPlayer(run);
    run.tap("StartButton");
    auto* breaks = run.objects().find<game::startmission>();
    // Read after the tap's own frames, so a few frames of play may already have passed; the
    // tolerance of 0.1 s, six frames at 60 a second, covers them.
    const double started = run.time().gameTime();
    ASSERT_TRUE(run.until([&] { return breaks->checking; }, 175.0));
    EXPECT_NEAR(run.time().gameTime() - started, 174.0, 0.1);
    run.frame();
    EXPECT_EQ(textOf(run, "CommercialCountdown"), "Time remaining to load the comercial 00:06");
    EXPECT_FALSE(run.shown("CommercialPanel"));
    // Six seconds of countdown and a little slack.
    run.seconds(6.1);
    EXPECT_TRUE(run.shown("CommercialPanel"));
    EXPECT_FALSE(run.shown("TouchScreenControls"));
    run.tap("ContinueButton");
    EXPECT_FALSE(run.shown("CommercialPanel"));
    EXPECT_TRUE(run.shown("TouchScreenControls"));
    // Looking the object up still works because only the label component is disabled, while its
    // object stays active.
    auto* label = run.object("CommercialCountdown")->component<engine::UiText>();
    EXPECT_FALSE(label->enabled()) << "the countdown label goes until the next break";
}

}  // namespace
}  // namespace timeattack_test
