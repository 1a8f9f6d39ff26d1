#pragma once
// Keeps a windowed run at the target frame rate when nothing else does (no vsync, or a
// display that refuses it). Each frame is due one frame's time after the last one was due,
// not after the last one ended: a sleep that overruns (a busy machine wakes the thread late)
// or a frame a little over its time is made up by a shorter wait on the next frame, so the
// rate holds at the target instead of settling just below it. A frame more than a whole
// frame late starts the schedule afresh rather than rushing the frames after it.
#include <chrono>

namespace knockout {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The frame that began at `frameStart` has done its work at `now`; returns when the next
    // one should begin (`now` itself when it should begin at once). `target`: frames per
    // second, 0 for no cap.
    Clock::time_point nextStart(Clock::time_point frameStart, Clock::time_point now, int target);

private:
    Clock::time_point due_{};
    bool scheduled_ = false;
};

}  // namespace knockout
