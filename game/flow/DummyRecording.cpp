/*
 * Keeps control frames in one vector, with a single index serving as recorded length or as
 * playback position.
 */
#include "game/flow/DummyRecording.h"

namespace game {

void DummyRecording::record() {
    frames_.clear();
    next_ = 0;
    mode_ = Mode::Recording;
}

bool DummyRecording::play() {
    next_ = 0;
    mode_ = frames_.empty() ? Mode::Stopped : Mode::Playing;
    return mode_ == Mode::Playing;
}

const ControlFrame* DummyRecording::step(const ControlFrame& live) {
    switch (mode_) {
        case Mode::Stopped: return nullptr;
        case Mode::Recording:
            frames_.push_back(live);
            next_ = frames_.size();
            // The 1200th frame is still stored and returned; the next step returns null.
            if (frames_.size() == kMaxFrames) mode_ = Mode::Stopped;
            return &frames_.back();
        case Mode::Playing: {
            const ControlFrame* frame = &frames_[next_];
            // play() refuses an empty vector, so this never divides by zero; three frames give 0,
            // 1, 2, 0.
            next_ = (next_ + 1) % frames_.size();
            return frame;
        }
    }
    return nullptr;
}

}  // namespace game
