/*
 * Checks the platform layer without a display: which services a headless install adds to the
 * world, how quitting reaches the scenes, and how the quality levels are ordered and limited. One
 * test goes through installPlatform, the other builds a Platform directly because it needs only
 * the quality settings.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "tests/engine/support/TestWorld.h"

namespace {

TEST(Platform, HeadlessInstallHasServicesButNoPump) {
    engine::test::TestWorld world;
    engine::Platform& platform =
        engine::installPlatform(world.world(), {.headless = true, .packageId = "com.example.fight", .qualityLevel = 2});
    // The returned reference and the registered service must be one object, or callers would
    // change different settings.
    EXPECT_EQ(world.services().get<engine::Platform>(), &platform);
    EXPECT_NE(world.services().get<engine::PlatformEvents>(), nullptr);
    EXPECT_NE(world.services().get<engine::Screen>(), nullptr);
    EXPECT_EQ(world.services().get<engine::EventPump>(), nullptr);
    EXPECT_EQ(platform.packageId(), "com.example.fight");
    EXPECT_EQ(engine::Platform::platformName(), "Linux");
    EXPECT_EQ(platform.qualityLevel(), 2);
    world.runFrame(1.0 / 60);  // polls nothing, needs no SDL
    platform.quit();
    // Seen at once, with no further frame run after quit().
    EXPECT_TRUE(world.scenes().quitRequested());
}

TEST(Platform, QualityLevelsRaiseTheRenderingCost) {
    engine::test::TestWorld world;
    engine::Platform platform(world.world(), {.headless = true});
    ASSERT_EQ(platform.qualityLevelCount(), 3);
    for (int i = 1; i < platform.qualityLevelCount(); ++i) {
        const auto& lower = engine::qualityLevels()[static_cast<std::size_t>(i - 1)];
        const auto& higher = engine::qualityLevels()[static_cast<std::size_t>(i)];
        // A rough cost: scale² × samples, plus shadow map area relative to 2048². Scale 1 with 4
        // samples and a 2048 map gives 4 + 1 = 5. Only the order matters.
        const auto cost = [](const engine::QualityLevel& q) {
            return q.renderScale * q.renderScale * static_cast<float>(q.msaaSamples) +
                   static_cast<float>(q.shadowMapSize * q.shadowMapSize) / (2048.f * 2048.f);
        };
        EXPECT_GT(cost(higher), cost(lower)) << higher.name;
    }
    engine::LogCapture capture;
    // Three levels make 0 to 2 valid; 7 is brought down to 2 with a log line, and -1 up to 0.
    platform.setQualityLevel(7);
    EXPECT_EQ(platform.qualityLevel(), 2);
    EXPECT_TRUE(capture.containsPart("quality level 7 does not exist"));
    platform.setQualityLevel(-1);
    EXPECT_EQ(platform.qualityLevel(), 0);
    EXPECT_EQ(platform.quality().name, "Low");
}

}  // namespace
