// The fight flow as a new player plays it, with input scripts on a fresh data folder: the
// main menu, Play, a robot picked, Continue, level 1, the fight won, Next, and the level
// selection with level 2 open; then the app started again on the same data folder, in
// process and as the knockout executable, still has level 2 open.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/ui/UiButton.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/core/PrefKeys.h"
#include "tests/game/menus/MenuRun.h"

namespace menus_test {
namespace {

bool levelOpen(MenuRun& run, int level) {
    engine::Object* button = run.object("Level" + std::to_string(level) + "Button");
    return button && button->component<engine::UiButton>()->interactable;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int runKnockout(const std::string& arguments, std::string& output) {
    const std::string command = std::string(KA_KNOCKOUT_EXE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MenuFlow, NewPlayerWinsLevelOneAndFindsLevelTwoOpenAfterARestart) {
    MenuRun run;
    ASSERT_TRUE(run.inScene("Main_Menu_myown"));
    run.tap("AgreeButton");
    run.tap("PlayButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("CharacterSelection_myown"); }, 0.5));

    run.seconds(2.6);  // the loading panel of the screen's start
    run.tap("RobotCard");
    run.tap("PortraitSpark");
    run.tap("ContinueFirst");
    ASSERT_TRUE(run.until([&] { return run.inScene("LevelSelection"); }, 1.0));
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::Superheros), 1);
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::Robot), 0);
    EXPECT_TRUE(levelOpen(run, 1));
    EXPECT_FALSE(levelOpen(run, 2));

    run.tap("Level1Button");
    ASSERT_TRUE(run.until([&] { return run.inScene("Game_myown"); }, 2.5));
    run.frames(2);
    auto* spawn = game::PlayerSpawn_sh12::instance.get();
    ASSERT_TRUE(spawn && spawn->player);
    EXPECT_EQ(spawn->player->name(), "RobotSpark(Clone)") << "the robot picked is the one in the ring";
    run.seconds(0.5);
    run.tap("StartButton");
    run.seconds(5.5);  // both fighters are held for five seconds
    ASSERT_TRUE(game::Opponents_EG12::Opponent);
    game::Opponents_EG12::Opponent->component<game::Health_agwrhone>()->SubstractHealth(1000);
    ASSERT_TRUE(run.until([&] { return run.shown("LevelComplete"); }, 7.0));
    run.seconds(1.5);  // the result screen's fade from black
    run.tap("NextButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("LevelSelection"); }, 1.0));
    run.frames(2);
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::Compare), 1);
    EXPECT_EQ(run.prefs().getInt(game::prefkeys::LevelNumber), 1);
    EXPECT_TRUE(levelOpen(run, 1));
    EXPECT_TRUE(levelOpen(run, 2)) << "winning opened the next level";
    EXPECT_FALSE(levelOpen(run, 3));

    // The app again, on the same data folder: the same way in, with the help already seen.
    run.restart();
    ASSERT_TRUE(run.inScene("Main_Menu_myown"));
    run.tap("AgreeButton");
    run.tap("PlayButton");
    ASSERT_TRUE(run.until([&] { return run.inScene("CharacterSelection_myown"); }, 0.5));
    run.seconds(2.6);
    EXPECT_FALSE(run.shown("Help"));
    run.tap("HeroCard");
    run.tap("PortraitCrimson");
    run.tap("ContinueLater");
    ASSERT_TRUE(run.until([&] { return run.inScene("LevelSelection"); }, 1.0));
    EXPECT_TRUE(levelOpen(run, 2));
    EXPECT_FALSE(levelOpen(run, 3));

    // And the executable itself, started on that data folder: level 2 can be played.
    const fs::path dataDir = run.dataDir();
    const fs::path script = dataDir.parent_path() / (dataDir.filename().string() + ".input");
    const fs::path logFile = dataDir.parent_path() / (dataDir.filename().string() + ".log");
    std::ofstream(script) << "# level 2, then the wait before its fight\n10 click 100 on Level2Button\n";
    std::string output;
    const int exitCode = runKnockout("--headless --frames 200 --scene LevelSelection --data-dir " + dataDir.string() +
                                         " --input " + script.string() + " --log " + logFile.string(),
                                     output);
    ASSERT_EQ(exitCode, 0) << output;
    const std::string log = readFile(logFile);
    EXPECT_NE(log.find("HBB level"), std::string::npos) << log;
    EXPECT_NE(log.find("Enemy Num1"), std::string::npos) << "level 2's fight started:\n" << log;
    fs::remove(script);
    fs::remove(logFile);
}

}  // namespace
}  // namespace menus_test
