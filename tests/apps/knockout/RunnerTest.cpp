// The knockout executable, headless: exit codes, error lines and reproducible logs.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

struct Run {
    int exitCode;
    std::string output;  // standard output and error
};

Run runKnockout(const std::string& arguments) {
    const std::string command = std::string(KA_KNOCKOUT_EXE) + " " + arguments + " 2>&1";
    Run run{0, {}};
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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
    const auto b = runKnockout(common() + " --scene Game_myown --frames 90 --seed 7 --log " + (dir / "b.log").string());
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    const std::string log = readFile(dir / "a.log");
    EXPECT_NE(log.find("SelectionPlayer: "), std::string::npos) << log;
    EXPECT_EQ(log, readFile(dir / "b.log"));
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite"));
}

TEST_F(RunnerTest, BadStartsEndWithOneClearLine) {
    struct Case {
        const char* name;
        std::string arguments;
        const char* expected;
    };
    const std::string broken = std::string(KA_TEST_FIXTURES) + "/runner/assets";
    const Case cases[] = {
        {"unknownScene", "--scene NoSuchScene --frames 5", "error: assets/scenes/NoSuchScene.json: there is no scene of that name"},
        {"brokenScene", "--assets " + broken + " --scene Broken --frames 5",
         "error: assets/scenes/Broken.json:5:9: field 'defaultPlayerPrefab': no template named 'Missing'"},
        {"malformedScene", "--assets " + broken + " --scene Malformed --frames 5",
         "error: assets/scenes/Malformed.json:2:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = runKnockout(common() + " " + c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.output.rfind(c.expected, 0), 0u) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}
