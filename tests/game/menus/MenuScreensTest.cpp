// The menu screens on the shipped scenes, played with input scripts: the consent popup and
// the exit dialog of the main menu, the fight interface cleared on the way back, the roster
// keys and the help overlay of the character selection, the locks and the delayed start of
// the level selection.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/ui/UiButton.h"
#include "game/core/PrefKeys.h"
#include "game/flow/UIManager_agwrhone.h"
#include "tests/game/menus/MenuRun.h"

namespace menus_test {
namespace {

// Counts what reaches it on game time: one delayed call and one waiting sequence.
class DelayProbe : public engine::Component {
public:
    // A count, not a flag, so that a delayed call arriving twice would show.
    int calls = 0;
    bool waited = false;
    void onStart() override {
        // Both waits last half a second and start together, so one stretch of game time tests the
        // two ways of waiting.
        callLater("Ping", 0.5f);
        startSequence(wait());
    }
    void Ping() { ++calls; }
    // callLater asks for the method by this name, so the text here and the one in onStart must
    // stay the same.
    static void describe(engine::Describe<DelayProbe>& d) { d.method("Ping", &DelayProbe::Ping); }

private:
    // Runs up to the co_await and is resumed later, so the flag is set only once the half second
    // of game time has passed.
    engine::Sequence wait() {
        co_await engine::seconds(0.5f);
        waited = true;
    }
};

DelayProbe& addProbe(MenuRun& run) {
    // The probe's type belongs to this test, so it is registered before the component is added.
    // The reference returned must not be used after a restart, which ends the world the probe
    // lives in.
    ENGINE_REGISTER(engine::TypeRegistry::global(), DelayProbe);
    return run.objects().createObject("Probe").addComponent<DelayProbe>();
}

// ------------------------------------------------------------------ main menu

TEST(MainMenu, ConsentPopupHoldsGameTimeUntilAgreedOncePerRun) {
    MenuRun run;
    ASSERT_TRUE(run.inScene("Main_Menu_myown")) << "the build list starts at the main menu";
    ASSERT_TRUE(run.shown("ConsentPopup"));
    EXPECT_EQ(run.time().scale(), 0.f);
    DelayProbe& probe = addProbe(run);
    // Six times the probe's delay, so a count of 0 means that the clock stands still and not that
    // the wait was too short.
    run.seconds(3.0);
    EXPECT_EQ(probe.calls, 0) << "a delayed call waits behind the popup";
    EXPECT_FALSE(probe.waited) << "so does a sequence";

    run.tap("AgreeButton");
    EXPECT_FALSE(run.shown("ConsentPopup"));
    EXPECT_EQ(run.time().scale(), 1.f);
    // The whole half second is still to come at this point, because none of it passed behind the
    // popup.
    run.seconds(0.6);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_TRUE(probe.waited);

    // Back at the menu later in the same run: no second popup, the clock keeps going.
    run.scenes().loadScene("Main_Menu_myown");
    run.frames(2);
    EXPECT_FALSE(run.shown("ConsentPopup"));
    EXPECT_EQ(run.time().scale(), 1.f);

    // The next start of the app asks again.
    run.restart();
    // A restart keeps the data folder, so the answer given earlier lasts for the run and is not
    // read back from there.
    EXPECT_TRUE(run.shown("ConsentPopup"));
    EXPECT_EQ(run.time().scale(), 0.f);
}

TEST(MainMenu, CancellingTheExitDialogRestoresTheMainButtonsAndQuitEndsTheRun) {
    MenuRun run;
    // The popup is open at the start of every run and has to go before the menu below it can be
    // used.
    run.tap("AgreeButton");
    const char* const mainButtons[] = {"PlayButton", "MoreAppsButton", "RateButton", "ExitButton", "TimeAttackButton"};
    engine::LogCapture log;

    run.tap("ExitButton");
    EXPECT_TRUE(log.contains("SBB Exit"));
    EXPECT_TRUE(run.shown("ExitDialog"));
    for (const char* name : mainButtons) EXPECT_FALSE(run.shown(name)) << name;
    EXPECT_TRUE(run.shown("PrivacyButton")) << "the privacy button is not one of them";

    run.tap("No");
    EXPECT_TRUE(log.contains("HBB Exit"));
    EXPECT_FALSE(run.shown("ExitDialog"));
    for (const char* name : mainButtons) EXPECT_TRUE(run.shown(name)) << name;
    EXPECT_TRUE(run.shown("PrivacyButton"));
    // Opening and cancelling the dialog must not leave a request to quit behind; otherwise the
    // check after "Yes" would prove nothing.
    EXPECT_FALSE(run.scenes().quitRequested());

    run.tap("ExitButton");
    run.tap("Yes");
    // Quitting is a request that the test can read while the run still exists.
    EXPECT_TRUE(run.scenes().quitRequested());
}

TEST(MainMenu, PrivacyPanelOpensOverTheMenuAndCloses) {
    MenuRun run;
    run.tap("AgreeButton");
    run.tap("PrivacyButton");
    EXPECT_TRUE(run.shown("PrivacyText"));
    EXPECT_TRUE(run.shown("PrivacyClose"));
    EXPECT_FALSE(run.shown("PrivacyButton"));
    // The panel covers the menu: a tap where PLAY is lands on the panel.
    run.tap("PlayButton");
    EXPECT_TRUE(run.inScene("Main_Menu_myown"));
    run.tap("PrivacyClose");
    EXPECT_FALSE(run.shown("PrivacyText"));
    EXPECT_FALSE(run.shown("PrivacyClose"));
    EXPECT_TRUE(run.shown("PrivacyButton"));
}

TEST(MainMenu, ReturningFromAFightClearsTheFightInterfaceAndTheNextFightBuildsItAgain) {
    MenuRun run("Game_myown");
    auto* first = run.objects().find<game::UIManager_agwrhone>();
    ASSERT_NE(first, nullptr) << "the fight made its interface";
    // Turns false when the interface is destroyed. The plain pointer above would dangle after the
    // scene change, so it is not used past this line.
    const engine::Ref<game::UIManager_agwrhone> firstInterface(first);

    run.scenes().loadScene("Main_Menu_myown");
    run.frames(2);
    EXPECT_FALSE(firstInterface) << "the menu destroyed the interface that outlives fights";
    // The check above shows that the old interface is gone, this one that the menu did not get
    // another.
    EXPECT_EQ(run.objects().find<game::UIManager_agwrhone>(), nullptr);
    EXPECT_FALSE(run.shown("UI(Clone)"));

    run.scenes().loadScene("Game_myown");
    run.frames(2);
    // Exactly one: neither none nor a second beside a leftover.
    EXPECT_EQ(run.objects().findAll<game::UIManager_agwrhone>().size(), 1u) << "the next fight made a new one";
    EXPECT_TRUE(run.shown("HUD"));
}

// ------------------------------------------------------------------ character selection

struct RosterPath {
    // One way through the screen: the buttons tapped in order, and the fighter that must be chosen
    // at the end of it.
    const char* name;
    std::vector<const char*> taps;  // before Continue
    const char* fighter;            // the template picked last
};

// While the player chooses, the two keys stay opposite; Continue then writes 1 and 0 whatever the
// team. On the first path RobotSpark is picked, yet the keys end as Superheros 1 and Robot 0, so
// code that reads them later cannot learn the team from them.
TEST(CharacterSelection, ContinueAlwaysLeavesSuperherosOneAndRobotZero) {
    const RosterPath paths[] = {
        {"robots", {"RobotCard", "PortraitSpark"}, "RobotSpark"},
        {"superheroes", {"HeroCard", "PortraitVolt"}, "SuperheroVolt"},
        {"superheroes then robots", {"HeroCard", "PortraitShade", "BackToTeams", "RobotCard", "PortraitTitan"}, "RobotTitan"},
    };
    for (const RosterPath& path : paths) {
        SCOPED_TRACE(path.name);
        MenuRun run("CharacterSelection_myown");
        run.seconds(2.6);  // the loading panel of the screen's start is gone
        for (const char* name : path.taps) {
            run.tap(name);
            EXPECT_NE(run.prefs().getInt(game::prefkeys::Superheros), run.prefs().getInt(game::prefkeys::Robot))
                << "after " << name << " the two roster keys are opposite";
        }
        // The pick itself is kept here and not in the two keys, which is why it is checked on its
        // own.
        EXPECT_EQ(game::GlobalPlayerData::Player1Prefab.name(), path.fighter);
        run.tap("ContinueFirst");
        EXPECT_EQ(run.prefs().getInt(game::prefkeys::Superheros), 1);
        EXPECT_EQ(run.prefs().getInt(game::prefkeys::Robot), 0);
        EXPECT_EQ(run.prefs().getInt(game::prefkeys::Image), 1);
        EXPECT_TRUE(run.until([&] { return run.inScene("LevelSelection"); }, 0.6));
    }
}

TEST(CharacterSelection, HelpOverlayWalksTheFirstVisitAndStartsHiddenAfterTheFirstContinue) {
    MenuRun run("CharacterSelection_myown");
    run.seconds(2.6);
    EXPECT_TRUE(run.shown("Help"));
    EXPECT_TRUE(run.shown("HelpStep1"));
    EXPECT_TRUE(run.shown("HeroHint") && run.shown("RobotHint"));
    run.tap("RobotCard");
    EXPECT_FALSE(run.shown("HelpStep1"));
    EXPECT_TRUE(run.shown("HelpStep2")) << "opening a team moves the help on";
    run.tap("BackToTeams");
    // Opens a team for the second time. The first opening moved the help from page one to page
    // two, and this one must leave it there.
    run.tap("HeroCard");
    EXPECT_TRUE(run.shown("HelpStep2")) << "the help has two pages and stays on the second";
    // There are two Continue buttons: ContinueFirst belongs to the visit with help, ContinueLater
    // to the visits after it.
    EXPECT_FALSE(run.shown("ContinueLater"));
    run.tap("PortraitCrimson");
    ASSERT_TRUE(run.shown("ContinueFirst"));
    engine::LogCapture log;
    run.tap("ContinueFirst");
    EXPECT_TRUE(log.contains("Plat Gameee"));
    EXPECT_FALSE(run.shown("SuperheroCrimson")) << "the first visit's continue clears the stand";
    ASSERT_TRUE(run.until([&] { return run.inScene("LevelSelection"); }, 0.6));

    // Every later visit, in this run and after a restart, starts without the help.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "same run" : "after a restart");
        if (visit == 0) run.scenes().loadScene("CharacterSelection_myown");
        else run.restart("CharacterSelection_myown");
        run.seconds(2.6);
        ASSERT_TRUE(run.inScene("CharacterSelection_myown"));
        EXPECT_FALSE(run.shown("Help"));
        EXPECT_FALSE(run.shown("HeroHint") || run.shown("RobotHint"));
        run.tap("HeroCard");
        run.tap("PortraitVolt");
        EXPECT_TRUE(run.shown("ContinueLater"));
        EXPECT_FALSE(run.shown("ContinueFirst"));
    }
}

TEST(CharacterSelection, AdPanelAtTheStartAndAutoContinueAfterEightSeconds) {
    MenuRun run("CharacterSelection_myown");
    EXPECT_TRUE(run.shown("AdLoading")) << "from the first frame";
    run.seconds(0.5);
    engine::LogCapture log;
    // The pick comes half a second after the start, so the eight seconds of the automatic continue
    // end at 8.5 seconds, while the ad panel's times count from the start.
    run.objects().find<game::CharSelection_myown>()->Opponentselection(2);
    run.seconds(1.85);  // 2.35 s after the start
    EXPECT_TRUE(run.shown("AdLoading"));
    // Moves from 2.35 to 2.65 seconds, across the 2.5 at which the panel is due to go.
    run.seconds(0.3);
    EXPECT_FALSE(run.shown("AdLoading")) << "hidden 1 s after the request at 1.5 s, auto-continue or not";
    run.seconds(5.75);  // 7.9 s after the pick
    EXPECT_FALSE(log.contains("SBB LS"));
    // Moves from 7.9 to 8.15 seconds after the pick, so the continue must fall between the two log
    // checks.
    run.seconds(0.25);
    EXPECT_TRUE(log.contains("SBB LS"));
    EXPECT_TRUE(run.shown("MiniLoading"));
    EXPECT_TRUE(run.until([&] { return run.inScene("LevelSelection"); }, 0.6));
}

TEST(CharacterSelection, PickedFighterTurnsOnTheStandAndReturnContinuesOnlyOnceOneIsPicked) {
    MenuRun run("CharacterSelection_myown");
    run.seconds(2.6);
    EXPECT_TRUE(run.shown("SuperheroCrimson")) << "the first preview shows at the start";
    run.play("+1 press Return\n+1 release Return\n");
    run.frames(3);
    EXPECT_TRUE(run.inScene("CharacterSelection_myown"));
    // The scene changes only a little while after Continue, so still being on this screen is weak
    // evidence; the key is written at once and settles it.
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::Image), 0) << "Return on the team choice does not continue";

    run.tap("RobotCard");
    run.tap("PortraitIronclad");
    EXPECT_EQ(game::GlobalPlayerData::Player1Prefab.name(), "RobotIronclad");
    EXPECT_EQ(game::GlobalPlayerData::PlayerHUDPortrait, "ui_portrait_ironclad");
    // The other five previews of the six: only the picked fighter may stand there.
    for (const char* preview : {"SuperheroCrimson", "SuperheroVolt", "SuperheroShade", "RobotTitan", "RobotSpark"})
        EXPECT_FALSE(run.shown(preview)) << preview;
    engine::Object* stand = run.object("RobotIronclad");
    ASSERT_NE(stand, nullptr);
    const glm::quat before = stand->transform().localRotation();
    run.seconds(1.0);
    // The rotation that leads from the old pose to the new one, reduced to its angle. The result
    // does not depend on the pose the stand started from.
    const float turned = glm::degrees(glm::angle(stand->transform().localRotation() * glm::inverse(before)));
    // Two degrees either way are a twentieth of a second of turning, enough for the frames not
    // adding up to exactly one second.
    EXPECT_NEAR(turned, 40.f, 2.f) << "the stand turns at 40 degrees a second";

    run.play("+1 press Return\n+1 release Return\n");
    run.frames(3);
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::Image), 1);
    EXPECT_TRUE(run.until([&] { return run.inScene("LevelSelection"); }, 0.6));
}

// ------------------------------------------------------------------ level selection

// The state of the ten level buttons: open (usable, lock hidden) or locked.
std::vector<bool> openLevels(MenuRun& run) {
    std::vector<bool> open;
    for (int i = 1; i <= 10; ++i) {
        // The button names count from 1, whereas the stored level number counts from 0.
        engine::Object* button = run.object("Level" + std::to_string(i) + "Button");
        EXPECT_NE(button, nullptr);
        // ASSERT cannot be used in a function that returns a value, so it stops here by hand. The
        // shorter list then fails the comparison with ten entries in the caller.
        if (!button) return open;
        const bool usable = button->component<engine::UiButton>()->interactable;
        // Relies on the lock being the button's second child in the scene; another order of the
        // children would break this check.
        const bool lockShown = button->children().at(1)->activeSelf();
        EXPECT_NE(usable, lockShown) << "level " << i << " is either open or locked";
        open.push_back(usable);
    }
    return open;
}

// Must run before the MenuRun on the same folder is made. The store closes on return, so the two
// do not have the folder open at the same time.
void storeBeforeStart(const fs::path& dataDir, const char* key, int value) {
    engine::PreferenceStore store(dataDir);
    store.setInt(key, value);
}

// The number of open levels is the stored progress plus one, kept between 1 and 10. A stored 3
// opens 4, 14 would give 15 and is cut to 10, and -2 would give -1 and is raised to 1.
TEST(LevelSelection, OpensTheLevelsUpToTheStoredProgress) {
    struct Case {
        const char* name;
        // Empty means that the key is not stored at all, which is not the same case as a stored 0.
        std::optional<int> compare;
        int open;  // levels open
    };
    const Case cases[] = {
        {"fresh install", std::nullopt, 1}, {"after three wins", 3, 4},  {"after nine wins", 9, 10},
        {"beyond the last level", 14, 10},  {"damaged progress", -2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made here and not by the run, so that the progress can be stored before the run starts;
        // the run then removes the folder.
        const fs::path dir = freshDataDir();
        if (c.compare) storeBeforeStart(dir, game::prefkeys::Compare, *c.compare);
        MenuRun run("LevelSelection", dir);
        std::vector<bool> expected(10, false);
        for (int i = 0; i < c.open; ++i) expected[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(openLevels(run), expected);
    }
}

// The switch changes only which lines are logged at the tap. The fight starts after two seconds
// with either value, so the same times are checked for both.
TEST(LevelSelection, NextFightStartsTheHighestOpenLevelTwoSecondsLaterWhateverTheDelaySwitch) {
    for (const int delaySwitch : {0, 1}) {
        SCOPED_TRACE("EnableDelayForLevelSelectionLoadingPanel = " + std::to_string(delaySwitch));
        const fs::path dir = freshDataDir();
        storeBeforeStart(dir, game::prefkeys::Compare, 3);
        storeBeforeStart(dir, game::prefkeys::EnableDelayForLevelSelectionLoadingPanel, delaySwitch);
        MenuRun run("LevelSelection", dir);

        // A stored progress of 3 opens levels 1 to 4, so level 6 is locked.
        run.tap("Level6Button");
        EXPECT_FALSE(run.shown("LoadingPanel")) << "a locked level does not start";
        EXPECT_EQ(run.eventCount("LevelSelection"), 0);

        engine::LogCapture log;
        run.tap("NextFightButton");
        // Counted from 0, this is the fourth level, the highest one open.
        EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelNumber), 3);
        EXPECT_TRUE(run.shown("LoadingPanel"));
        // ASSERT, because reading the front of an empty list below would be undefined.
        ASSERT_EQ(run.eventCount("LevelSelection"), 1);
        EXPECT_EQ(run.events.front().parameter, "LevelSelection");
        EXPECT_EQ(run.events.front().value, "1");
        EXPECT_EQ(log.contains("InDelayy"), delaySwitch == 1);
        EXPECT_EQ(log.contains("SBB level"), delaySwitch == 1);
        run.seconds(1.85);  // 1.9 s after the tap
        EXPECT_TRUE(run.inScene("LevelSelection"));
        EXPECT_FALSE(log.contains("HBB level"));
        // Takes the wait from 1.9 to 2.1 seconds after the tap, across the two-second mark.
        run.seconds(0.2);
        EXPECT_TRUE(log.contains("HBB level"));
        // The log line comes before the new scene is in place, so the change gets two more frames.
        run.frames(2);
        EXPECT_TRUE(run.inScene("Game_myown"));
        EXPECT_TRUE(log.contains("Enemy Num3")) << "the fight is level 3's";
    }
}

}  // namespace
}  // namespace menus_test
