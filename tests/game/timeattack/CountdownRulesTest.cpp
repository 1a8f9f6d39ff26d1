// The rules of the two clocks and the dialogs where they catch real faults: the 20 s level at
// build index 12, the displays, the defaults for a level or scene outside the tables, success
// after failure, where Next goes, and the stored level count put right.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/PrefKeys.h"
#include "game/flow/GameDialogs.h"
#include "game/shell/Level_Selection_Script.h"
#include "tests/game/timeattack/TimeAttackRun.h"
#include "tests/support/GameWorld.h"

namespace timeattack_test {
namespace {

// The countdown fight of the fixture build, at build index 12.
struct CountdownWorld : game_test::GameWorld {
    // The scene comes from the fixture assets, whose build list must keep "Countdown" at index 12:
    // that index is what selects the 20 s entry of the level table.
    CountdownWorld()
        : GameWorld(game_test::GameWorldBuilder()
                        .assets(std::string(KA_SOURCE_DIR) + "/tests/game/timeattack/fixtures/assets")
                        .input()
                        .ui()
                        .scene("Countdown")) {}
    // Needs an active "Clock" object that carries a UiText; neither is checked for null here.
    std::string clock() { return objects().findObject("Clock")->component<engine::UiText>()->text; }
    game::GameDialogs& dialogs() { return *objects().find<game::GameDialogs>(); }
};

TEST(Countdown, TwentySecondsAtBuildIndexTwelveTimeUpOnce) {
    CountdownWorld w;
    engine::LogCapture log;
    ASSERT_EQ(w.scenes().activeSceneIndex(), 12);
    w.frame();
    EXPECT_EQ(w.clock(), "00:20");
    // One frame and 19.5 s leave a little under half a second. The display drops the fraction and
    // already reads 00:00, so this tells a dialog that waits for the clock from one that waits for
    // the text.
    w.seconds(19.5);
    EXPECT_FALSE(w.shown("TimesUp"));
    EXPECT_EQ(w.clock(), "00:00");
    w.seconds(1.0);
    EXPECT_TRUE(w.shown("TimesUp"));
    EXPECT_TRUE(game::TimeController::isTimeOver);
    EXPECT_EQ(w.time().scale(), 0.f);
    // Time's up has set the scale to 0, which alone would keep the clock from running out again.
    // With the scale back at 1 only the rule's own guard can keep the count below at one.
    w.time().setScale(1.f);  // even with the clock let run on
    w.seconds(2.0);
    EXPECT_EQ(log.count("SBB DSFPT"), 1) << "the time's-up dialog opens once";
    EXPECT_EQ(w.clock(), "00:00") << "the display settles";
}

TEST(Countdown, DisplaysKeepTheirLeadingZero) {
    // Whole seconds are split into minutes and seconds with the fraction dropped, and a fixed 0
    // stands before the minutes. So 1000 s is 16 min 40 s and reads 016:40, with three digits from
    // ten minutes on, while a clock slightly below zero still reads 00:00.
    const std::pair<float, const char*> level[] = {{1000, "016:40"}, {600, "010:00"}, {20, "00:20"}, {9.5f, "00:09"}, {-0.2f, "00:00"}};
    for (const auto& [seconds, shown] : level) EXPECT_EQ(game::TimeController::display(seconds), shown) << seconds;
    // This format pads the minutes to two digits instead and puts spaces round the colon: 605.5 s
    // is 10 min 5.5 s and reads "10 : 05".
    const std::pair<float, const char*> timed[] = {{140 - 1 / 60.f, "02 : 19"}, {0, "00 : 00"}, {605.5f, "10 : 05"}, {59.99f, "00 : 59"}};
    for (const auto& [seconds, shown] : timed) EXPECT_EQ(game::MainScript::ToHourseMinutesSeconds(seconds), shown) << seconds;
    EXPECT_EQ(game::startmission::countdownText(6.f), "Time remaining to load the comercial 00:06");
}

TEST(Countdown, LevelsAndScenesOutsideTheTablesGetATimeToPlay) {
    const std::vector<int> table = game::TimeController{}.timeToCompleteLevels;
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(game::TimeController::levelTime(table, 12), 20);
    // The 13 entries cover indices 0 to 12, so 13 is the first one past the end and -1 lies before
    // the start; both must get the default instead of reading outside the vector.
    for (int index : {13, 40, -1}) EXPECT_EQ(game::TimeController::levelTime(table, index), 300) << index;
    EXPECT_EQ(game::MainScript::levelTime(6), 150);
    EXPECT_EQ(game::MainScript::levelTime(7), 140) << "level 7 is shorter than level 6";
    // 0 and 11 are the nearest neighbours of levels 1 to 10.
    for (int level : {0, 11, -2}) EXPECT_EQ(game::MainScript::levelTime(level), 110) << level;
}

// Level 7 has 140 s, exactly 2 min 20 s. The first frame already takes its share, and the dropped
// fraction turns 139.98 s into 02 : 19.
TEST(Countdown, LevelSevenShowsTwoNineteenAfterItsFirstFrame) {
    TimeAttackRun ta("korinGame", 7);  // started: the level has run its first frame
    EXPECT_EQ(ta->object("Time")->component<engine::UiText>()->text, "02 : 19");
}

TEST(Countdown, SuccessAfterFailureShowsNothingNewButAsksForTheAd) {
    CountdownWorld w;
    w.frame();
    engine::LogCapture log;
    w.dialogs().Dia_Failed();
    // The failure dialog is already up and must stay the only one, yet this call still gets as far
    // as the ad request, hence a count of 2 below.
    w.dialogs().Dia_Success();
    EXPECT_TRUE(w.shown("Failed"));
    EXPECT_FALSE(w.shown("Success"));
    EXPECT_EQ(log.count("SBB DSFPT"), 2);
    EXPECT_EQ(w.time().scale(), 0.f);
}

// Below 6 the next index is one higher, so 5 goes to 6; from 6 on the index stays the same and the
// scene is replayed.
TEST(Countdown, NextGoesOnBelowIndexSixAndReplaysFromSixOn) {
    const std::pair<int, int> next[] = {{1, 2}, {5, 6}, {6, 6}, {10, 10}, {12, 12}};
    for (const auto& [from, to] : next) EXPECT_EQ(game::GameDialogs::nextSceneIndex(from), to) << from;
}

TEST(Countdown, NextFromTheCountdownSceneReloadsItUnfrozenWithTheBackKeyAlive) {
    CountdownWorld w;
    w.frame();
    w.dialogs().Dia_Success();
    // Checked first, so that the false after the reload proves that the flag was cleared and not
    // merely never set.
    ASSERT_TRUE(game::startmission::again);
    w.dialogs().Btn_Next();
    w.frame();
    // The index is 12 before and after, so it cannot show a reload; the vanished dialog, the
    // cleared flag and the restored scale do.
    EXPECT_EQ(w.scenes().activeSceneIndex(), 12);
    EXPECT_FALSE(w.shown("Success"));
    EXPECT_FALSE(game::startmission::again);
    EXPECT_EQ(w.time().scale(), 1.f);
}

TEST(LevelSelection, StoredLevelCountIsPutRight) {
    // The stored count is held to 1 to 10: 0 and -3 become 1, 11 and 40 become 10, and 4 stays.
    const std::pair<int, int> stored[] = {{0, 1}, {11, 10}, {-3, 1}, {40, 10}, {4, 4}};
    for (const auto& [before, open] : stored) {
        TimeAttackRun ta("Mode_Selection_Scene");
        // Must be written before the level selection loads, since that scene corrects the value
        // and sets its buttons by it.
        ta->prefs().setInt(game::prefkeys::LevelToLoad, before);
        ta->scenes().loadScene("Level_Selection_Scene");
        ta->frames(2);
        EXPECT_EQ(ta->prefs().getInt(game::prefkeys::LevelToLoad), open) << before;
        for (int level = 1; level <= 10; ++level) {
            auto* button = ta->object("Level" + std::to_string(level) + "Button")->component<engine::UiButton>();
            // A level counts as open only with its button both enabled and interactable, and its
            // lock, the button's second child, must show the opposite. With 4 stored, levels 1 to
            // 4 are open and 5 to 10 locked.
            EXPECT_EQ(button->enabled() && button->interactable, level <= open) << before << ", level " << level;
            EXPECT_EQ(ta->object("Level" + std::to_string(level) + "Button")->children()[1]->activeSelf(), level > open)
                << "lock of level " << level;
        }
    }
}

TEST(LevelSelection, TwoLevelsPressedAtOnceStartTheFirst) {
    TimeAttackRun ta("Mode_Selection_Scene");
    // With 3 stored both buttons are open, so the second press is turned down because of the first
    // one and not because of a lock.
    ta->prefs().setInt(game::prefkeys::LevelToLoad, 3);
    ta->scenes().loadScene("Level_Selection_Scene");
    ta->frames(2);
    ta->play("+1 click 100 on Level2Button\n+0 click 101 on Level3Button\n");
    ta->frames(3);
    EXPECT_EQ(game::StaticVariables::MaxLevels, 2);
    // Loading takes 4 s, then 100 frames of bar, then 0.1 s: about 5.8 s at 60 frames a second.
    ASSERT_TRUE(ta->until([&] { return ta->inScene("korinGame"); }, 6.5));
    ta->frames(2);
    EXPECT_EQ(ta->object("Level")->component<engine::UiText>()->text, "LEVEL 2");
}

TEST(TimeAttackMenu, SettingsAreSavedAndApplied) {
    TimeAttackRun ta("Main_Menu_Scene");
    ta->tap("SettingsButton");
    ta->tap("QualityHighButton");
    ta->tap("SoundButton");
    EXPECT_EQ(ta->prefs().getInt(game::prefkeys::QualityInteger), 2);
    // 1 means sound off here, as the label and the listener's volume of 0 confirm.
    EXPECT_EQ(ta->prefs().getInt(game::prefkeys::SoundValue), 1);
    EXPECT_EQ(ta->object("State")->component<engine::UiText>()->text, "SOUND OFF");
    ta.restart("Splash");  // a new run reads them at the splash
    ASSERT_TRUE(ta->until([&] { return ta->inScene("Main_Menu_Scene"); }, 3.5));
    ta->frames(2);
    EXPECT_EQ(game::Singleton_Cls::Instance().quality_Integer, 2);
    EXPECT_EQ(game::Singleton_Cls::Instance().Sound_Mode, 1);
    EXPECT_EQ(ta->services().get<engine::Platform>()->qualityLevel(), 2) << "the renderer draws at High";
    EXPECT_EQ(ta->services().get<engine::AudioSystem>()->listener().volume(), 0.f) << "muted";
}

}  // namespace
}  // namespace timeattack_test
