#include "apps/knockout/FramePacer.h"

namespace knockout {

FramePacer::Clock::time_point FramePacer::nextStart(Clock::time_point frameStart, Clock::time_point now, int target) {
    if (target <= 0) {
        scheduled_ = false;
        return now;
    }
    const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
    // The first frame, or one that began a whole frame after it was due: the schedule starts from it.
    if (!scheduled_ || frameStart > due_ + budget) due_ = frameStart;
    scheduled_ = true;
    due_ += budget;
    return now < due_ ? due_ : now;
}

}  // namespace knockout
