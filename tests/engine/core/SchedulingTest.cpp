// Delayed calls and sequences: timing on game and real time, stopping, and what ends them.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;
using testing_support::journal;
using testing_support::Recorder;

namespace {
// Seconds per frame in these tests. Delays such as 0.05, 0.15 and 0.25 fall between multiples of
// it, so the frame in which they come due does not hang on rounding.
constexpr double kStep = 0.1;

struct SchedulingTest : ::testing::Test {
    void SetUp() override {
        testing_support::registerTestTypes();
        journal().clear();
        recorder = &world.createObject("owner").addComponent<Recorder>();
        recorder->label = "o";
        // A frame of zero length gets the start-up callbacks over with while the clock stays at 0,
        // so the times in the tests count from here. The lines those callbacks wrote are cleared
        // right after.
        world.runFrame(0.0);
        journal().clear();
    }
    void frames(int n, double dt = kStep) {
        for (int i = 0; i < n; ++i) world.runFrame(dt);
    }
    World world{{testing_support::fixtureAssets(), 1}};
    // Points into an object owned by the world, so it dangles once a test destroys that object.
    Recorder* recorder = nullptr;
};

// The coroutine keeps references to its arguments, so the caller's vector must live as long as the
// sequence can still resume. With 0.1 s frames the 0.25 s wait is over in the third frame, at t =
// 0.3, and the last mark follows in the fourth.
Sequence countTicks(Recorder& r, std::vector<std::string>& marks) {
    marks.push_back("begin");
    co_await seconds(0.25);
    marks.push_back("after game wait");
    co_await nextFrame();
    marks.push_back("next frame");
    (void)r;
}
}  // namespace

TEST_F(SchedulingTest, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
    recorder->callLater("Ping", 0.25f);
    recorder->callLater("Count", 0.05f, 7);
    // First due after 0.1 s, then every 0.2 s, so it runs at t = 0.1 and t = 0.3 within the three
    // frames below.
    recorder->callRepeating("Tick", 0.1f, 0.2f);
    EXPECT_TRUE(recorder->isCallPending("Ping"));
    frames(1);  // t = 0.1
    // Count was due at 0.05 and Tick at 0.1, and the first frame reaches both. Ping waits until
    // the clock has passed 0.25.
    EXPECT_EQ(journal(), (std::vector<std::string>{"o:Count 7", "o:Tick"}));
    frames(2);  // t = 0.3: both due in this frame, run in the order they were scheduled
    EXPECT_EQ(journal(), (std::vector<std::string>{"o:Count 7", "o:Tick", "o:Ping", "o:Tick"}));
    EXPECT_FALSE(recorder->isCallPending("Ping"));
    recorder->cancelCalls("Tick");
    // Five more frames take the clock to 0.8. Without the cancel, Tick would have run again at 0.5
    // and 0.7 and the journal would grow past four lines.
    frames(5);
    EXPECT_EQ(journal().size(), 4u);
    // A one-shot call leaves the pending list when it has run, so after Ping, Count and the
    // cancelled Tick nothing remains.
    EXPECT_FALSE(recorder->isAnyCallPending());
}

TEST_F(SchedulingTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    std::vector<std::string> marks;
    recorder->callLater("Ping", 0.05f);
    // The vector is passed as a parameter rather than captured. Parameters are kept in the
    // coroutine's own frame, but captures live in the lambda object, which is gone at the end of
    // this statement while the sequence is still waiting.
    recorder->startSequence([](std::vector<std::string>& m) -> Sequence {
        co_await realSeconds(0.25);
        m.push_back("real");
    }(marks));
    recorder->startSequence([](std::vector<std::string>& m) -> Sequence {
        co_await seconds(0.05);
        m.push_back("game");
    }(marks));
    world.time().setScale(0.f);
    // Five frames add up to 0.5 s of real time, enough for the 0.25 s real wait, while game time
    // gains nothing.
    frames(5);
    EXPECT_EQ(marks, (std::vector<std::string>{"real"}));
    EXPECT_TRUE(journal().empty()) << "the delayed call waits while time stands still";
    world.time().setScale(1.f);
    // One step of 0.1 s at normal scale covers both 0.05 s waits, so neither lost its place during
    // the freeze.
    frames(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"real", "game"}));
    EXPECT_EQ(journal(), (std::vector<std::string>{"o:Ping"}));
}

TEST_F(SchedulingTest, SequenceRunsAtOnceToItsFirstWait) {
    std::vector<std::string> marks;
    recorder->startSequence(countTicks(*recorder, marks), "ticks");
    // The body has already run up to its first co_await inside startSequence, before any frame.
    EXPECT_EQ(marks, (std::vector<std::string>{"begin"}));
    frames(2);  // t = 0.2
    EXPECT_EQ(marks.size(), 1u);
    frames(1);  // t = 0.3
    EXPECT_EQ(marks, (std::vector<std::string>{"begin", "after game wait"}));
    frames(1);
    EXPECT_EQ(marks.back(), "next frame");
}

TEST_F(SchedulingTest, SequencesStopByNameAllOrWithTheirObject) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> stop;
        bool expectStopped;
    };
    // Two of the cases must leave the loop running: stopping a different name, and disabling just
    // the component. Deactivating the whole object does end it.
    const std::vector<Case> cases = {
        {"byName", [](Recorder& r) { r.stopSequence("loop"); }, true},
        {"otherName", [](Recorder& r) { r.stopSequence("other"); }, false},
        {"all", [](Recorder& r) { r.stopAllSequences(); }, true},
        {"objectInactive", [](Recorder& r) { r.object().setActive(false); }, true},
        {"componentDisabled", [](Recorder& r) { r.setEnabled(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, because a stop such as setActive(false) would otherwise
        // carry over into the next one.
        World w({testing_support::fixtureAssets(), 1});
        auto& r = w.createObject("o").addComponent<Recorder>();
        int ticks = 0;
        r.startSequence(
            [](int& t) -> Sequence {
                while (true) {
                    // Counting before the wait gives one tick at the start and then one per frame.
                    ++t;
                    co_await nextFrame();
                }
            }(ticks),
            "loop");
        w.runFrame(kStep);
        c.stop(r);
        // Taken after the stop, so the check does not depend on how many ticks came earlier: three
        // more frames add either none or exactly three.
        const int before = ticks;
        for (int i = 0; i < 3; ++i) w.runFrame(kStep);
        if (c.expectStopped) EXPECT_EQ(ticks, before);
        else EXPECT_EQ(ticks, before + 3);
    }
}

TEST_F(SchedulingTest, DestroyingTheOwnerDropsCallsAndSequences) {
    int ticks = 0;
    recorder->callLater("Ping", 0.15f);
    recorder->startSequence(
        [](int& t) -> Sequence {
            while (true) {
                co_await nextFrame();
                ++t;
            }
        }(ticks));
    // Ping is still pending here, due at 0.15. From this call on the recorder pointer must not be
    // used.
    world.destroy(recorder->object());
    frames(1);
    // Drops what the teardown itself wrote, such as the disable and destroy lines, so that
    // anything found later can only come from a surviving call.
    journal().clear();
    const int before = ticks;
    // The clock goes from 0.1 to 0.4 and passes Ping's due time, so a call that was not dropped
    // would show up.
    frames(3);
    EXPECT_EQ(ticks, before);
    EXPECT_TRUE(journal().empty());
}

TEST_F(SchedulingTest, WaitsForPhysicsStepEndOfFrameConditionAndOtherSequence) {
    std::vector<std::string> marks;
    bool open = false;
    const SequenceId child = recorder->startSequence([](std::vector<std::string>& m) -> Sequence {
        // Both waits of this sequence are met within the first frame: the physics step comes
        // first, the end of the frame last.
        co_await physicsStep();
        m.push_back("physics");
        co_await endOfFrame();
        m.push_back("end of frame");
    }(marks));
    recorder->startSequence([](std::vector<std::string>& m, bool& gate, SequenceId other) -> Sequence {
        // The child finishes only at the end of the first frame, so this wait is noticed in the
        // second and not in the same one.
        co_await sequenceDone(other);
        m.push_back("child done");
        // The predicate refers to the test's own variable, so setting it between frames is enough
        // to open the gate. The variable has to outlive the wait.
        co_await until([&gate] { return gate; });
        m.push_back("gate open");
    }(marks, open, child));
    frames(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"physics", "end of frame"}));
    frames(1);
    EXPECT_EQ(marks.back(), "child done");
    // Two frames with the gate closed show that the condition is asked again without letting the
    // sequence through.
    frames(2);
    EXPECT_EQ(marks.back(), "child done");
    open = true;
    frames(1);
    EXPECT_EQ(marks.back(), "gate open");
}

TEST_F(SchedulingTest, SequenceMayStopItselfAndStartOthers) {
    std::vector<std::string> marks;
    recorder->startSequence(
        [](Recorder& r, std::vector<std::string>& m) -> Sequence {
            co_await nextFrame();
            // A sequence started from inside another one also runs at once to its first wait, or
            // here to its end, so "inner ran" comes before the outer mark.
            r.startSequence([](std::vector<std::string>& mm) -> Sequence {
                mm.push_back("inner ran");
                co_return;
            }(m));
            // Stopping the running sequence does not cut off the current step. The code after it
            // still runs, and the stop takes effect at the next co_await, which is never resumed.
            r.stopSequence("self");
            m.push_back("still finishing this step");
            co_await nextFrame();
            m.push_back("never");
        }(*recorder, marks),
        "self");
    frames(3);
    EXPECT_EQ(marks, (std::vector<std::string>{"inner ran", "still finishing this step"}));
}

TEST_F(SchedulingTest, UnknownMethodIsLoggedNotScheduled) {
    LogCapture log;
    recorder->callLater("Nope", 0.1f);
    // The name is checked when the call is made, so a mistyped method leaves nothing pending and
    // no frame is needed to see the log line.
    EXPECT_FALSE(recorder->isAnyCallPending());
    EXPECT_TRUE(log.containsPart("has no method of that name"));
}
