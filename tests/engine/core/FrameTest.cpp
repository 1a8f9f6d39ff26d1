// The frame: clocks, the time scale, the frame-time cap and the fixed physics step.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/World.h"

using namespace engine;
using testing_support::Recorder;

namespace {
// Checks how one call to runFrame turns elapsed time into real time, scaled game time and a whole
// number of physics steps. Each row of the table gives a frame length, a scale and a frame count,
// with the clocks and steps expected afterwards. The remaining tests cover the delta each callback
// sees and the repeatability of seeded random numbers.
struct FrameCase {
    const char* name;
    double frameTime;
    float timeScale;
    int frames;
    int expectedPhysicsSteps;
    double expectedGameTime;
    double expectedRealTime;
};

class FrameTest : public ::testing::TestWithParam<FrameCase> {};
}  // namespace

TEST_P(FrameTest, ClocksAndPhysicsSteps) {
    testing_support::registerTestTypes();
    const FrameCase& c = GetParam();
    World world({testing_support::fixtureAssets(), 1});
    auto& r = world.createObject("clock").addComponent<Recorder>();
    world.time().setScale(c.timeScale);
    // A frame of length zero moves neither clock, so the expected times need no correction.
    world.runFrame(0.0);  // start the recorder
    const int stepsBefore = r.physicsSteps;
    for (int i = 0; i < c.frames; ++i) world.runFrame(c.frameTime);
    EXPECT_EQ(r.physicsSteps - stepsBefore, c.expectedPhysicsSteps);
    EXPECT_NEAR(world.time().gameTime(), c.expectedGameTime, 1e-6);
    EXPECT_NEAR(world.time().realTime(), c.expectedRealTime, 1e-6);
}

// Steps are 0.02 s of game time and a remainder waits: the capped frame's 1/3 s holds 16.67 steps,
// so 16 run. The cap comes before the scale: 1/3 * 0.5 = 1/6 s gives 8 steps, while scaling first
// would give 0.5 s, capped to 1/3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTest,
    ::testing::Values(
        FrameCase{"sixtyFps", 1.0 / 60, 1.f, 60, 50, 1.0, 1.0},
        FrameCase{"fiftyFps", 0.02, 1.f, 10, 10, 0.2, 0.2},
        FrameCase{"halfSpeed", 0.02, 0.5f, 10, 5, 0.1, 0.2},
        FrameCase{"frozen", 0.02, 0.f, 10, 0, 0.0, 0.2},
        // A one-second hitch counts as a third of a second of game time; real time keeps the full second.
        FrameCase{"capped", 1.0, 1.f, 1, 16, 1.0 / 3.0, 1.0},
        FrameCase{"cappedScaled", 1.0, 0.5f, 1, 8, 1.0 / 6.0, 1.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FrameTime, PhysicsCallbacksSeeTheFixedStep) {
    struct Probe : Component {
        float seenInStep = 0.f;
        float seenInFrame = 0.f;
        // The same call to delta() must answer differently here and in onFrame, depending on which
        // callback is running.
        void onPhysicsStep() override { seenInStep = time().delta(); }
        void onFrame() override { seenInFrame = time().delta(); }
    };
    World world({testing_support::fixtureAssets(), 1});
    auto& p = world.createObject("probe").addComponent<Probe>();
    world.runFrame(0.0);
    world.runFrame(0.05);
    EXPECT_FLOAT_EQ(p.seenInStep, 0.02f);
    EXPECT_FLOAT_EQ(p.seenInFrame, 0.05f);
}

TEST(FrameTime, SameSeedSameRandomSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 100);
        EXPECT_EQ(x, b.range(0, 100));
        EXPECT_GE(x, 0);
        // The upper bound is exclusive.
        EXPECT_LT(x, 100);
        differs = differs || x != c.range(0, 100);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its lower end";
}
