// The knockout executable, headless: exit codes, error lines and reproducible logs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "KnockoutProcess.h"

namespace {
namespace fs = std::filesystem;

using knockout_test::readFile;
using knockout_test::runKnockout;

// The folder is named after the process id alone, so the tests of one process use the same path in
// turn. SetUp clears it, and no test sees the preference store of the one before.
struct RunnerTest : ::testing::Test {
    void SetUp() override {
        dir = fs::temp_directory_path() / ("knockout-runner-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string common() const { return "--headless --data-dir " + (dir / "data").string(); }
    fs::path dir;
};
}  // namespace

TEST_F(RunnerTest, FightSceneRunsExactlyTheFramesAndLogsReproducibly) {
    const auto a = runKnockout(common() + " --scene Game_myown --frames 90 --seed 7 --log " + (dir / "a.log").string());
    // Both runs share the data folder, so this one starts with the preference store the first left
    // behind. The logs must be equal all the same, and neither may contain its own path.
    const auto b = runKnockout(common() + " --scene Game_myown --frames 90 --seed 7 --log " + (dir / "b.log").string());
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    const std::string log = readFile(dir / "a.log");
    // Looking for a known line first matters because readFile gives an empty string for a file it
    // cannot open, and two empty logs would count as equal.
    EXPECT_NE(log.find("SelectionPlayer: "), std::string::npos) << log;
    EXPECT_EQ(log, readFile(dir / "b.log"));
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite"));
}

// --lab puts the training lab in the fight for that run; without it there is none, and the
// run leaves no setting behind that would bring it back.
TEST_F(RunnerTest, TheLabOptionPutsTheLabInTheFightForThatRun) {
    // The text ends in the --log option, so each run adds its own path straight after it and
    // further options can follow.
    const std::string fight = common() + " --scene Game_myown --frames 5 --log ";
    // The run with the lab comes first, in the data folder the next one shares. A lab setting it
    // stored would then show up in off.log; in the other order the test could not notice.
    const auto on = runKnockout(fight + (dir / "on.log").string() + " --lab");
    const auto off = runKnockout(fight + (dir / "off.log").string());
    ASSERT_EQ(on.exitCode, 0) << on.output;
    ASSERT_EQ(off.exitCode, 0) << off.output;
    EXPECT_NE(readFile(dir / "on.log").find("training lab: on in this fight"), std::string::npos);
    // Any mention of the lab fails this, not only the line that reports it as on.
    EXPECT_EQ(readFile(dir / "off.log").find("training lab"), std::string::npos);
}

TEST_F(RunnerTest, BadStartsEndWithOneClearLine) {
    struct Case {
        const char* name;
        std::string arguments;
        const char* expected;
    };
    const std::string broken = std::string(KA_TEST_FIXTURES) + "/runner/assets";
    // The malformed scene is checked only up to its line number, which leaves the column and the
    // wording of the parser open.
    const Case cases[] = {
        {"unknownScene", "--scene NoSuchScene --frames 5", "error: assets/scenes/NoSuchScene.json: there is no scene of that name"},
        {"brokenScene", "--assets " + broken + " --scene Broken --frames 5",
         "error: assets/scenes/Broken.json:5:9: field 'defaultPlayerPrefab': no template named 'Missing'"},
        {"malformedScene", "--assets " + broken + " --scene Malformed --frames 5",
         "error: assets/scenes/Malformed.json:2:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error line on standard error; the log (standard output) may say more.
        const auto run = runKnockout(common() + " " + c.arguments, "2>&1 >/dev/null");
        // Any failing code will do here; BadInputTable checks the exact ones.
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.output.rfind(c.expected, 0), 0u) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}
