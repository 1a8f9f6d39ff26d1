// Sprites asked for ahead of their first use: the picture that comes back is the one a plain
// first use would load, whether it is asked for before or after its file is decoded, and a
// missing or broken file is still reported once, naming it, and drawn as plain colour.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteCache.h"
#include "tests/engine/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

class SpriteCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs these under Xvfb)";
        engine::registerRenderTypes();
        engine::RenderOptions options;  // only for its GL context
        options.window.width = 64;
        options.window.height = 48;
        options.window.hidden = true;
        options.window.vsync = false;
        engine::installRenderer(world.world(), options);
        folder = fs::temp_directory_path() / ("ka-sprites-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::Image picture{24, 8, std::vector<std::uint8_t>(24 * 8 * 4, 200)};
        engine::savePng(picture, folder / "crate.png");
        std::ofstream(folder / "torn.png") << "\x89PNG not really";
    }
    void TearDown() override { fs::remove_all(folder); }

    engine::test::TestWorld world;
    fs::path folder;
};

TEST_F(SpriteCacheTest, APrefetchedSpriteIsTheOneAFirstUseLoadsAndBadFilesAreReportedOnce) {
    struct Case {
        const char* what;
        bool waitForDecoding;  // handed over by uploadDecoded, or taken by get() while decoding
    };
    for (const Case& c : {Case{"decoded, then handed over", true}, Case{"asked for while decoding", false}}) {
        SCOPED_TRACE(c.what);
        engine::SpriteCache plain(folder), ahead(folder);
        engine::LogCapture capture;
        for (const char* name : {"crate", "torn", "missing"}) ahead.prefetch(name);
        ahead.prefetch("crate");  // asking twice starts nothing new
        if (c.waitForDecoding) {
            for (int i = 0; ahead.decoding() && i < 5000; ++i) {
                ahead.uploadDecoded(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_FALSE(ahead.decoding()) << "every decoded sprite is handed over";
        }

        const engine::Texture& crate = ahead.get("crate");
        EXPECT_NE(&crate, &ahead.white());
        EXPECT_EQ(crate.width(), plain.get("crate").width());
        EXPECT_EQ(crate.width(), 24);
        EXPECT_EQ(&ahead.get("torn"), &ahead.white());
        EXPECT_EQ(&ahead.get("missing"), &ahead.white());
        EXPECT_FALSE(ahead.decoding());
        ahead.get("torn");  // already known to be broken: no second report
        int tornReports = 0, missingReports = 0;
        for (const engine::LogLine& line : capture.lines) {
            tornReports += line.text.find("sprite 'torn'") != std::string::npos && line.text.find("torn.png") != std::string::npos;
            missingReports += line.text.find("sprite 'missing'") != std::string::npos &&
                              line.text.find("missing.png") != std::string::npos;
        }
        EXPECT_EQ(tornReports, 1);
        EXPECT_EQ(missingReports, 1);
    }
}

}  // namespace
