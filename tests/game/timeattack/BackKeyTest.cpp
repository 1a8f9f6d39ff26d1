// The phone's back key (Escape) on every screen of both ways to play: it closes the open
// dialog or panel, pauses a running fight, goes one screen back in the menus and, on the
// first menu, asks before leaving the game. Each row: where the key is pressed, how the screen
// is set up first, and what the key leads to.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "game/core/Health_agwrhone.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/timeattack/TimeAttackRun.h"

namespace timeattack_test {
namespace {

// One row of the table. The key is pressed between the two functions: the first brings the screen
// into the state to be tested, the second judges the result and may run more frames while doing
// so.
struct BackCase {
    const char* name;
    const char* scene;
    std::function<void(MenuRun&)> before;
    std::function<bool(MenuRun&)> after;
};

void nothing(MenuRun&) {}
std::function<bool(MenuRun&)> inScene(const char* scene) {
    // Keeps checking up to a limit of 0.5, since a scene change need not be finished when the key
    // has been released. The inner lambda captures by reference, which is fine because it is used
    // only during this call.
    return [scene](MenuRun& run) { return run.until([&] { return run.inScene(scene); }, 0.5); };
}
std::function<bool(MenuRun&)> shows(const char* object) {
    // Looks once without waiting, so the object must be visible by the end of the frames that
    // follow the key.
    return [object](MenuRun& run) { return run.shown(object); };
}
std::function<void(MenuRun&)> tapping(std::vector<const char*> names) {
    // The names are copied into the function, because it is called long after the argument is
    // gone.
    return [names](MenuRun& run) {
        for (const char* n : names) run.tap(n);
    };
}
// The opponent cannot hurt the player, so that the fight is not decided under the test.
void protectPlayer(MenuRun& run) {
    // Does nothing in a scene without an object tagged Player.
    if (engine::Object* player = run.objects().findWithTag("Player"))
        player->component<game::Health_agwrhone>()->invulnerable = true;
}

void pressBack(MenuRun& run) {
    // The release is played too, so a set-up step can press the key and the test can press it
    // again as a separate stroke.
    run.play("+1 press Escape\n+1 release Escape\n");
    run.frames(3);
}

// Names must remain distinct after caseName has replaced their punctuation, because they become
// the names of the tests.
const BackCase kCases[] = {
    // Time Attack
    {"splash: back to the game's menu", "Splash", nothing, inScene("Main_Menu_myown")},
    {"menu: back to the game's menu", "Main_Menu_Scene", nothing, inScene("Main_Menu_myown")},
    {"menu: closes the settings", "Main_Menu_Scene", tapping({"SettingsButton"}),
     [](MenuRun& run) { return !run.shown("SettingsPanel") && run.inScene("Main_Menu_Scene"); }},
    {"modes: back to the menu", "Mode_Selection_Scene", nothing, inScene("Main_Menu_Scene")},
    {"levels: back to the modes", "Level_Selection_Scene", nothing, inScene("Mode_Selection_Scene")},
    {"levels: loading is not left", "Level_Selection_Scene", tapping({"Level1Button"}),
     [](MenuRun& run) { return run.inScene("Level_Selection_Scene") && run.shown("LoadingScreen"); }},
    {"free mode: back to the modes", "Free_Mode_Selection", nothing, inScene("Mode_Selection_Scene")},
    {"level fight: pauses", "korinGame", protectPlayer,
     [](MenuRun& run) { return run.shown("PausedDialog") && run.time().scale() == 0.f; }},
    {"level fight: resumes from the pause", "korinGame",
     [](MenuRun& run) {
         protectPlayer(run);
         // This first stroke opens the pause dialog; the test's own stroke then has to close it
         // and bring the time scale back to 1.
         pressBack(run);
     },
     [](MenuRun& run) { return !run.shown("PausedDialog") && run.time().scale() == 1.f; }},
    {"level fight: time's up leaves for the menu", "korinGame",
     [](MenuRun& run) {
         protectPlayer(run);
         // Five frames at 60 a second last about 0.083 s, longer than the 0.05 left here, so the
         // time is up before the key is pressed.
         game::MainScript::targetTime = 0.05f;
         run.frames(5);
     },
     inScene("Main_Menu_Scene")},
    {"level fight: a won level leaves for the menu", "korinGame",
     [](MenuRun& run) {
         // One blow large enough to decide the fight at once. The success dialog comes later, so
         // the next line waits for it.
         game::Opponents_EG12::Opponent->component<game::Health_agwrhone>()->SubstractHealth(100000);
         run.until([&] { return run.shown("SuccessDialog"); }, 12.0);
     },
     inScene("Main_Menu_Scene")},
    {"free fight: before the start, back to the choice", "Free_Mode_Fight", nothing, inScene("Free_Mode_Selection")},
    {"free fight: pauses", "Free_Mode_Fight", tapping({"StartButton"}), shows("PausedDialog")},
    {"free fight: the ad break is dismissed", "Free_Mode_Fight",
     [](MenuRun& run) {
         protectPlayer(run);
         run.tap("StartButton");
         // Calls the ad break directly instead of playing until it comes round.
         run.objects().find<game::startmission>()->comercialTime();
         run.seconds(6.2);
     },
     [](MenuRun& run) { return !run.shown("CommercialPanel") && run.shown("TouchScreenControls"); }},
    {"free fight: the health offer is declined", "Free_Mode_Fight",
     [](MenuRun& run) {
         run.tap("StartButton");
         auto* health = run.objects().findWithTag("Player")->component<game::Health_agwrhone>();
         // Takes 80 percent of the full health: with a MaxHp of 100 that is 80, leaving 20, so the
         // player is low but not beaten. The player is not protected in this case, since the loss
         // has to count.
         health->SubstractHealth(health->MaxHp * 8 / 10);
         run.frames(2);
     },
     [](MenuRun& run) { return !run.shown("GetHealthDialog") && run.shown("FailedDialog"); }},
    // The fight flow
    {"main menu: asks before leaving", "Main_Menu_myown", tapping({"AgreeButton"}), shows("ExitDialog")},
    {"main menu: closes the exit question", "Main_Menu_myown",
     [](MenuRun& run) {
         run.tap("AgreeButton");
         // Opens the exit question, so that the test's own stroke is the one that closes it.
         pressBack(run);
     },
     [](MenuRun& run) { return !run.shown("ExitDialog") && run.shown("PlayButton"); }},
    {"main menu: closes the privacy text", "Main_Menu_myown", tapping({"AgreeButton", "PrivacyButton"}),
     [](MenuRun& run) { return !run.shown("PrivacyText") && !run.shown("ExitDialog"); }},
    {"characters: back from a team to the teams", "CharacterSelection_myown",
     [](MenuRun& run) {
         run.seconds(2.6);
         run.tap("RobotCard");
     },
     shows("RosterChoice")},
    {"characters: back from the teams to the menu", "CharacterSelection_myown", [](MenuRun& run) { run.seconds(2.6); },
     inScene("Main_Menu_myown")},
    {"levels of the fight: back to the characters", "LevelSelection", nothing, inScene("CharacterSelection_myown")},
    {"fight: pauses", "Game_myown",
     [](MenuRun& run) {
         run.seconds(0.5);
         run.tap("StartButton");
     },
     shows("PausePanel")},
};

class BackKeyTest : public testing::TestWithParam<BackCase> {};

TEST_P(BackKeyTest, DoesWhatAPhonePlayerExpects) {
    const BackCase& c = GetParam();
    // A new run for every row, so no dialog or scene is left over from the row before.
    TimeAttackRun ta(c.scene);
    MenuRun& run = ta.run();
    run.frames(2);
    c.before(run);
    pressBack(run);
    // The message is built only on failure, after the check has run, so it names the scene the
    // game ended up in.
    EXPECT_TRUE(c.after(run)) << c.name << " (now in " << run.scenes().activeSceneName() << ")";
}

std::string caseName(const testing::TestParamInfo<BackCase>& param) {
    std::string name;
    // Test names may hold only letters, digits and underscores: "menu: back" becomes "menu__back".
    // The cast is needed because isalnum is undefined for negative char values.
    for (const char* c = param.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BackKeyTest, testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace timeattack_test
