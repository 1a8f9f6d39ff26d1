// Linked programs kept on disk: a second renderer takes every program from the files the
// first one wrote, and a damaged file is compiled again and written anew.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ShaderProgramCache.h"
#include "tests/engine/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Making one of these stands for one start of the program: the constructor sets up the platform
// and the renderer and draws a frame, so the test's bare scopes need no further calls.
struct Renderer : engine::test::TestWorld {
    Renderer() {
        engine::registerRenderTypes();
        engine::installPlatform(world(), {.headless = false, .qualityLevel = 0});
        engine::RenderOptions options;
        options.window.width = 160;
        options.window.height = 120;
        options.window.hidden = true;
        options.window.vsync = false;
        engine::installRenderer(world(), options);
        runFrame(1.0 / 60);
    }
};

// Counts only the entries directly inside the folder. The iterator throws when the folder is
// missing, so the test checks that it exists first.
int filesIn(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) count += entry.path().extension() == ".bin";
    return count;
}

class ShaderProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs these under Xvfb)";
        // The process id keeps runs at the same time apart. Files left under the same id would be
        // loaded instead of compiled and upset the counts, hence the removal.
        folder = fs::temp_directory_path() / ("ka-programs-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        engine::ShaderProgramCache::useFolder(folder);
    }
    void TearDown() override {
        engine::ShaderProgramCache::useFolder({});
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(ShaderProgramCacheTest, ASecondStartLoadsEveryProgramAndADamagedOneIsCompiledAgain) {
    // The counters are static and outlive each renderer, so only differences are compared: if the
    // first start compiles 12 programs, the second must add 12 to loaded and 0 to compiled.
    const engine::ShaderProgramCache::Stats before = engine::ShaderProgramCache::stats();
    { Renderer first; }
    const engine::ShaderProgramCache::Stats afterFirst = engine::ShaderProgramCache::stats();
    const int compiled = afterFirst.compiled - before.compiled;
    ASSERT_GT(compiled, 0);
    if (!fs::exists(folder)) GTEST_SKIP() << "the driver offers no program binary format (Mesa: its shader cache is off)";
    EXPECT_EQ(filesIn(folder), compiled) << "one file a program";

    { Renderer second; }
    const engine::ShaderProgramCache::Stats afterSecond = engine::ShaderProgramCache::stats();
    EXPECT_EQ(afterSecond.loaded - afterFirst.loaded, compiled);
    EXPECT_EQ(afterSecond.compiled, afterFirst.compiled) << "nothing compiled the second time";

    // Every file damaged past its header: the driver refuses the binary, the program is compiled.
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
        // Opening for both reading and writing keeps the old contents, so bytes 0 to 15 stay as
        // they were and bytes 16 to 79 are overwritten.
        file.seekp(16);
        for (int i = 0; i < 64; ++i) file.put(static_cast<char>(0x5a));
    }
    { Renderer third; }
    const engine::ShaderProgramCache::Stats afterThird = engine::ShaderProgramCache::stats();
    EXPECT_EQ(afterThird.compiled - afterSecond.compiled, compiled);
    { Renderer fourth; }
    // Had the third start left the damaged files in place, this one would have to compile again
    // and loaded would not rise.
    EXPECT_EQ(engine::ShaderProgramCache::stats().loaded - afterThird.loaded, compiled) << "the files were written anew";
}

}  // namespace
