// The windowed run's frame cap, on made-up clocks: what it waits for decides the frame rate
// the player sees.
#include <gtest/gtest.h>

#include <chrono>

#include "apps/knockout/FramePacer.h"

namespace {

using knockout::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;

constexpr microseconds kFrame(16667);  // 60 frames a second, to the microsecond

// A time point to the nearest microsecond after the clock's start.
long long micros(Clock::time_point t) {
    return std::chrono::round<microseconds>(t.time_since_epoch()).count();
}

// Runs `frames` frames, each `work` long and each sleep overrunning by `lateWake`, and returns
// how long they took together.
microseconds runFrames(FramePacer& pacer, int frames, microseconds work, microseconds lateWake) {
    const Clock::time_point begin{};
    Clock::time_point start = begin;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point done = start + work;
        const Clock::time_point next = pacer.nextStart(start, done, 60);
        start = next > done ? next + lateWake : done;
    }
    return std::chrono::duration_cast<microseconds>(start - begin);
}

TEST(FramePacer, HoldsTheTargetRateWhenSleepsOverrunOrFramesRunOverNowAndThen) {
    struct Case {
        const char* what;
        microseconds work, lateWake;
    };
    const Case cases[] = {
        {"light frames, exact sleeps", microseconds(8000), microseconds(0)},
        // A busy machine wakes the thread a millisecond or two late every frame.
        {"light frames, late wake-ups", microseconds(8000), microseconds(1500)},
        {"frames near the budget, late wake-ups", microseconds(15500), microseconds(900)},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        const microseconds total = runFrames(pacer, 600, c.work, c.lateWake);
        // 600 frames at 60 a second: ten seconds, give or take the last frame's wake-up.
        EXPECT_NEAR(static_cast<double>(total.count()), 600.0 * kFrame.count(), 2000.0) << c.what;
    }
}

TEST(FramePacer, DoesNotRushFramesAfterALongOne) {
    FramePacer pacer;
    Clock::time_point start{};
    start = pacer.nextStart(start, start + microseconds(5000), 60);
    // A frame that takes a tenth of a second (a scene loading) is far past its time ...
    const Clock::time_point done = start + microseconds(100000);
    EXPECT_EQ(micros(pacer.nextStart(start, done, 60)), micros(done));
    // ... and the frames after it are paced from it again, not started at once to catch up.
    EXPECT_NEAR(micros(pacer.nextStart(done, done + microseconds(5000), 60)), micros(done + kFrame), 1);
}

TEST(FramePacer, WithoutATargetNeverWaits) {
    FramePacer pacer;
    const Clock::time_point start{}, done = start + microseconds(3000);
    EXPECT_EQ(pacer.nextStart(start, done, 0), done);
}

}  // namespace
