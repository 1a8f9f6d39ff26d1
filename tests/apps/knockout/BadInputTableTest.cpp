// Bad input through the real runner: each row is what is given, the exit code, and the first
// line on standard error, which must be the only one there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "KnockoutProcess.h"

namespace {
namespace fs = std::filesystem;

using knockout_test::readFile;

// The exit code and standard error alone.
knockout_test::Run run(const std::string& prefix, const std::string& arguments) {
    // The shell applies redirections from left to right: standard error first joins the pipe, and
    // only then does standard output go to /dev/null. In the other order both would be thrown
    // away.
    return knockout_test::runKnockout(arguments, "2>&1 >/dev/null", prefix);
}

// Gives each test a fresh folder with a deeply nested scene in it. The data folder that headless()
// names is not made here; the game creates it on its first run.
struct BadInputTable : ::testing::Test {
    void SetUp() override {
        dir = fs::temp_directory_path() / ("knockout-bad-input-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "deep" / "scenes");
        // 20,000 nested arrays: once gigabytes of memory and a stack overflow.
        std::ofstream(dir / "deep" / "scenes" / "Deep.json") << std::string(20000, '[');
    }
    void TearDown() override {
        std::error_code ignored;
        // Removing a file needs write permission on its folder, which the read-only test takes
        // away from the data folder. Permissions are given back from the top down, because a
        // folder must be readable before the walk can enter it.
        fs::permissions(dir, fs::perms::all, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(dir, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }
    std::string headless() const { return "--headless --data-dir " + (dir / "data").string(); }
    fs::path dir;
};
}  // namespace

TEST_F(BadInputTable, EachBadInputGivesItsExitCodeAndOneClearLine) {
    struct Row {
        const char* name;
        std::string arguments;
        int exitCode;
        std::string line;  // the start of the only line on standard error
    };
    const std::string broken = "--assets " + std::string(KA_TEST_FIXTURES) + "/core/broken";
    // The screenshot rows depend on these three frames: frame 9 lies past the end and is refused
    // at the start, while frame 2 is reached, so its failure comes from saving.
    const std::string fight = headless() + " --scene Game_myown --frames 3";
    // The rows expect 2 where an option or an asset is refused, and 1 where the output cannot be
    // written; /dev/full fails each write as a full disk would. The deep file is a single line of
    // opening brackets, so the first one beyond the limit of 256 levels is the 257th character,
    // which gives the position 1:257.
    const Row rows[] = {
        {"a template that includes itself", headless() + " " + broken + " --scene TemplateLoop --frames 3", 2,
         "error: assets/templates/Loop.json:4:38: field 'template': template 'Loop' includes itself: Loop → Loop"},
        {"templates that include each other", headless() + " " + broken + " --scene TemplateCycle --frames 3", 2,
         "error: assets/templates/CycleB.json:6:28: field 'template': template 'CycleA' includes itself: "
         "CycleA → CycleB → CycleA"},
        {"a deep file", headless() + " --assets " + (dir / "deep").string() + " --scene Deep --frames 3", 2,
         "error: assets/scenes/Deep.json:1:257: arrays and objects nested deeper than 256 levels"},
        {"a folder as the input script", fight + " --input " + dir.string(), 2,
         "error: " + dir.string() + ": the input script is a folder, not a file"},
        {"an endless input script", fight + " --input /dev/zero", 2,
         "error: /dev/zero: the input script is not a regular file"},
        {"an unknown option", fight + " --turbo", 2, "error: unknown option or argument '--turbo' (see --help)"},
        {"a missing value", fight + " --seed", 2, "error: --seed: 1 required INT missing (see --help)"},
        {"a frame rate that is not a number", fight + " --fps nan", 2,
         "error: --fps: expected a number from 1 to 1000, got 'nan'"},
        {"a frame rate of zero", fight + " --fps 0", 2, "error: --fps: expected a number from 1 to 1000, got '0'"},
        {"a huge number of frames", headless() + " --frames 99999999999999999999", 2,
         "error: --frames: expected a whole number from 0 to 2000000000, got '99999999999999999999'"},
        {"a value for the lab switch", fight + " --lab=maybe", 2, "error: Could not convert: --lab = maybe"},
        {"an out-of-range quality", fight + " --quality 7", 2,
         "error: --quality: expected a whole number from 0 to 2, got '7'"},
        {"a window without a size", fight + " --window 0x720", 2,
         "error: --window: expected WxH with both sides from 1 to 16384"},
        {"headless without frames", headless(), 2, "error: --headless needs --frames N"},
        {"an asset folder that is not there", fight + " --assets /nonexistent/assets", 2,
         "error: --assets '/nonexistent/assets': there is no folder of that name"},
        {"a recording in a missing folder", fight + " --record /proc/none/run.input", 2,
         "error: --record '/proc/none/run.input': there is no folder '/proc/none'"},
        {"a log that is a folder", fight + " --log " + dir.string(), 2,
         "error: --log '" + dir.string() + "': is a folder"},
        {"a screenshot after the last frame", fight + " --screenshot 9:late.png", 2,
         "error: --screenshot '9:late.png': the run ends after frame 3"},
        {"a log on a full disk", fight + " --log /dev/full", 1, "error: cannot write the log /dev/full: No space left"},
        {"a screenshot on a full disk", fight + " --screenshot 2:/dev/full", 1,
         "error: the screenshot '/dev/full' could not be saved"},
    };
    for (const Row& row : rows) {
        // The expectations below do not stop the loop, so the row's name is added to their
        // messages to tell which input failed.
        SCOPED_TRACE(row.name);
        const knockout_test::Run result = run("", row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << result.output;
        // A search that may only start at position 0 is a test for a prefix. The rest of the line
        // is left open, such as what the system adds after "No space left".
        EXPECT_EQ(result.output.rfind(row.line, 0), 0u) << result.output;
        // One line end in all: a second full line would make it two, and a message without its
        // line end would make it none.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

TEST_F(BadInputTable, AReadOnlyDataFolderIsReadWithOneWarning) {
    // Root writes through any mode bits, so the game runs as an unprivileged user then.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // The unprivileged user needs to pass through this folder to reach the data folder, whatever
    // umask it was created under.
    fs::permissions(dir, fs::perms(0755));
    // This run, with the folder still writable, creates the preference store. Without it the
    // second run would have no stored values to load, so a failure here ends the test.
    ASSERT_EQ(run("", headless() + " --frames 2").exitCode, 0);
    // The folder can still be read and entered, but no file can be created in it.
    fs::permissions(dir / "data", fs::perms(0555));
    // The log gets a folder of its own, opened to everyone below, because the unprivileged user
    // may write neither to the data folder nor to the one around it.
    const fs::path log = dir / "log" / "run.log";
    fs::create_directories(log.parent_path());
    fs::permissions(log.parent_path(), fs::perms(0777));
    // asUser ends in a space because runProgram puts the prefix directly before the path of the
    // executable. The exit code must still be 0: a store that cannot be written earns a warning
    // and does not stop the game.
    const knockout_test::Run result = run(asUser, headless() + " --scene Game_myown --frames 5 --log " + log.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::string text = readFile(log);
    EXPECT_NE(text.find("warning: the preference store " + (dir / "data" / "prefs.sqlite").string() +
                        " cannot be written"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("its values are loaded read-only"), std::string::npos) << text;
}
