#pragma once
// The frame rate a player saw in a windowed run, one scene at a time: frames per second, and
// how long each frame's work took (the rest of a frame waits for the display or the frame
// cap). It counts into fixed histograms, so measuring costs nothing per frame; the summary
// goes to the log when the scene changes and when the run ends.
#include <array>
#include <cstdint>
#include <string>

namespace knockout {

class FrameRateMeter {
public:
    // A frame of `frameSeconds` (start to next start) of which `workSeconds` were busy.
    void addFrame(double frameSeconds, double workSeconds);
    // Logs what was counted for `scene` (nothing when no frame was) and starts afresh.
    void report(const std::string& scene);

    std::int64_t frames() const { return frames_; }
    double seconds() const { return seconds_; }
    // Work per frame at a share of the frames (0.5: the median), to the histogram's 0.1 ms.
    double workMsAt(double share) const;

private:
    static constexpr double kBinMs = 0.1;
    static constexpr std::size_t kBins = 1000;  // the last bin holds everything from 99.9 ms

    std::array<std::uint32_t, kBins> work_{};
    std::int64_t frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace knockout
