#pragma once
// The lab's recording of the dummy's controls: frame by frame while the player works the
// dummy, then played back in a loop, frame for frame, so that the dummy repeats the same
// moves at the same frames. Its storage is taken once, so neither recording nor playing
// allocates during play.
#include <cstddef>
#include <vector>

#include "game/core/ControlFrame.h"

namespace game {

class DummyRecording {
public:
    static constexpr std::size_t kMaxFrames = 60 * 20;  // twenty seconds at 60 frames a second

    enum class Mode { Stopped, Recording, Playing };

    DummyRecording() { frames_.reserve(kMaxFrames); }

    // Drops what was recorded and starts again.
    void record();
    // From the first frame; false (and stopped) when nothing has been recorded.
    bool play();
    void stop() { mode_ = Mode::Stopped; }

    // One frame. Recording, the live controls are kept and handed on (a full recording stops
    // itself); playing, the next recorded frame, from the start again after the last.
    // Stopped, nothing: the dummy stands.
    const ControlFrame* step(const ControlFrame& live);

    Mode mode() const { return mode_; }
    std::size_t length() const { return frames_.size(); }
    std::size_t position() const { return next_; }

private:
    std::vector<ControlFrame> frames_;
    std::size_t next_ = 0;
    Mode mode_ = Mode::Stopped;
};

}  // namespace game
