// The balance simulator: a bot's match against the runner's replay of its own recording, the
// same CSV for the same seeds however many workers play, and its command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "apps/balance/BalanceMatch.h"
#include "apps/balance/BalanceOptions.h"
#include "tests/apps/knockout/KnockoutProcess.h"

namespace {

// A folder of the test's own, gone with it whether the test passes or not.
class Scratch {
public:
    // The process id keeps test programs running side by side apart, and the given name keeps the
    // folders of one process apart. The folder is cleared first because a run that was killed
    // leaves its files behind and process ids are used again.
    explicit Scratch(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("ka-balance-test-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        // This overload reports a failure through its argument instead of throwing. A destructor
        // is noexcept by default, so an exception leaving it would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

knockout_test::Run runBalance(const std::string& arguments) {
    return knockout_test::runProgram(KA_BALANCE_EXE, arguments);
}

// The recording holds nothing but touches on the controls: replayed without the bot, the
// match must end the same, blow for blow.
TEST(BalanceMatch, EndsAsTheReplayOfItsOwnRecording) {
    for (const char* bot : {"mixer", "blocker"}) {
        balance::MatchSetup setup;
        setup.level = 4;
        setup.bot = bot;
        setup.seed = 7;
        setup.timeLimit = 60;
        // Declared inside the loop, so each bot records into its own folder. The folder goes at
        // the end of the pass, after the replay has read the recording.
        const Scratch dir(bot);
        setup.record = dir / "match.input";
        const balance::MatchResult played = balance::BalanceMatch::play(setup);
        // A winner is required before the comparison: two runs that both stopped undecided could
        // agree and prove little.
        ASSERT_NE(played.winner, "none") << bot;
        EXPECT_GT(played.playerBlows, 0) << bot << ": the bot fought";
        const balance::MatchResult replayed = balance::BalanceMatch::replay(setup, setup.record);
        // Comparing the CSV lines checks all the figures in them at once, not only who won.
        EXPECT_EQ(replayed.csvLine(), played.csvLine()) << bot;
    }
}

TEST(BalanceMatch, AnIdlePlayerLosesTheFirstLevel) {
    balance::MatchSetup setup;
    // Only the bot is set here; the level comes from the default of MatchSetup, so a change of
    // that default changes what this test plays.
    setup.bot = "idle";
    const balance::MatchResult r = balance::BalanceMatch::play(setup);
    EXPECT_EQ(r.winner, "opponent");
    EXPECT_EQ(r.playerBlows, 0);
    EXPECT_EQ(r.playerHealth, 0);
    EXPECT_GT(r.opponentBlows, 0);
}

TEST(BalanceTool, SameSeedsGiveTheSameCsvWhateverTheWorkers) {
    const Scratch dir("csv");
    // Two levels, two bots and two matches make 2 · 2 · 2 = 8 rows. Seeds count up from 11, so the
    // second match of each pair plays with 12.
    const std::string common = "--levels 1,10 --bots spammer,mixer --matches 2 --time-limit 60 --seed 11";
    const knockout_test::Run one = runBalance(common + " --jobs 1 --out " + (dir / "one").string());
    ASSERT_EQ(one.exitCode, 0) << one.output;
    const knockout_test::Run four = runBalance(common + " --jobs 4 --out " + (dir / "four").string());
    ASSERT_EQ(four.exitCode, 0) << four.output;
    const std::string csv = knockout_test::readFile(dir / "one" / "results.csv");
    // The files must be equal as text, so the order of the rows may not depend on which worker
    // finishes first.
    EXPECT_EQ(knockout_test::readFile(dir / "four" / "results.csv"), csv);
    // Header and one line a match, level by level, bot by bot, seed by seed.
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, balance::MatchResult::csvHeader());
    std::vector<std::string> keys;
    while (std::getline(lines, line)) {
        const balance::MatchResult r = balance::MatchResult::parse(line);
        // Level, bot and seed run together name a row: level 1, spammer and seed 11 give
        // "1spammer11". Comparing the whole list then checks the order as well as the set of
        // matches.
        keys.push_back(std::to_string(r.level) + r.bot + std::to_string(r.seed));
        EXPECT_NE(r.winner, "none") << line;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"1spammer11", "1spammer12", "1mixer11", "1mixer12", "10spammer11",
                                              "10spammer12", "10mixer11", "10mixer12"}));
}

TEST(BalanceTool, BadCommandLinesAreRefusedNamingTheOption) {
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--levels 0-3 --out /tmp", "--levels"},
        {"--levels 5-2 --out /tmp", "--levels"},
        {"--levels 1,11 --out /tmp", "--levels"},
        {"--bots idle,masher --out /tmp", "masher"},
        {"--matches 0 --out /tmp", "--matches"},
        {"--levels 1", "--out"},
        {"--out /etc/hostname", "not a folder"},
    };
    for (const auto& c : cases) {
        const knockout_test::Run run = runBalance(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        // The output must name the option or value at fault, so a refusal for some other reason
        // does not pass.
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << ": " << run.output;
    }
}

TEST(BalanceOptions, LevelListsReadRangesAndSingleLevels) {
    EXPECT_EQ(balance::parseLevelList("1-10", 10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The order is kept as written and a repeated level counts once: 3, then 1 and 2 from the
    // range, and the last 2 is dropped.
    EXPECT_EQ(balance::parseLevelList("3,1-2,2", 10), (std::vector<int>{3, 1, 2}));
    // One bad part refuses the whole list: "1,,2" fails for its empty middle, and "11" for lying
    // above the limit of 10.
    for (const char* bad : {"", "a", "1-", "-3", "2-1", "0", "11", "1,,2"})
        EXPECT_FALSE(balance::parseLevelList(bad, 10)) << bad;
}

}  // namespace
