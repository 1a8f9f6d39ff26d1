/*
 * Sorts each frame's work time into bins and reads percentiles back from the counts.
 */
#include "apps/knockout/FrameRateMeter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace knockout {

void FrameRateMeter::addFrame(double frameSeconds, double workSeconds) {
    // Work of 1.23 ms falls in bin 12. The cap is applied while the value is still a double, so a
    // huge time cannot overflow the index.
    const double bin = std::floor(std::max(workSeconds, 0.0) * 1000.0 / kBinMs);
    ++work_[static_cast<std::size_t>(std::min(bin, static_cast<double>(kBins - 1)))];
    ++frames_;
    seconds_ += std::max(frameSeconds, 0.0);
}

double FrameRateMeter::workMsAt(double share) const {
    if (frames_ == 0) return 0.0;
    // The rank of the wanted frame, rounded up: the median of 5 frames is the third. The answer is
    // the middle of that frame's bin, 1.25 ms for bin 12.
    const auto wanted = static_cast<std::int64_t>(std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(frames_)));
    std::int64_t seen = 0;
    for (std::size_t i = 0; i < kBins; ++i) {
        seen += work_[i];
        if (seen >= std::max<std::int64_t>(wanted, 1)) return (static_cast<double>(i) + 0.5) * kBinMs;
    }
    return static_cast<double>(kBins) * kBinMs;
}

void FrameRateMeter::report(const std::string& scene) {
    if (frames_ > 0 && seconds_ > 0.0)
        engine::Log::info(fmt::format("frame rate in '{}': {:.1f} fps over {:.1f} s ({} frames); work per frame: "
                                      "median {:.1f} ms, 95th percentile {:.1f} ms",
                                      scene, static_cast<double>(frames_) / seconds_, seconds_, frames_,
                                      workMsAt(0.5), workMsAt(0.95)));
    work_.fill(0);
    frames_ = 0;
    seconds_ = 0.0;
}

}  // namespace knockout
