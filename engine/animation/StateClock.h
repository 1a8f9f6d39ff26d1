#pragma once
// The time of one playing state: where it is in its clip and how many passes it has made.
// It also remembers the span of its last step, so that the events of that span can be raised
// after the pose has been applied.
//
// Events fire once per pass: a step from a to b raises the events at times a <= t < b; the
// end of a pass (a loop wrap-around, or a clip without loop reaching its end) raises those at
// the clip's length too. A step of several passes raises each pass's events.
#include <algorithm>

#include <glm/glm.hpp>

#include "engine/animation/AnimatorController.h"

namespace engine {

class StateClock {
public:
    void restart() { *this = StateClock(); }

    // Advances by `delta` seconds of clip time (0 or more) and returns the change of the root
    // position over the step, loops included.
    glm::vec3 advance(const AnimatorState& state, float delta);

    // The time at which to sample the clip (held at the end of a clip without loop).
    float sampleTime(const AnimatorState& state) const { return state.loop ? time_ : std::min(time_, state.length()); }
    // 1 per pass, growing across loops.
    float normalizedTime(const AnimatorState& state) const {
        return static_cast<float>(passes_) + time_ / state.length();
    }

    // Calls fire(event) for each event passed in the last advance, in order; stops early when
    // fire returns false (the animator changed state or was switched off meanwhile).
    template <class Fire>
    void eventsOfLastStep(const AnimatorState& state, Fire&& fire) const;

private:
    template <class Fire>
    static bool raise(const AnimationClip& clip, float from, float to, bool includeEnd, Fire& fire);

    float time_ = 0.f;  // within [0, length) for loops; unbounded without loop
    int passes_ = 0;    // completed loops
    float lastStart_ = 0.f;
    int lastWraps_ = 0;
};

template <class Fire>
bool StateClock::raise(const AnimationClip& clip, float from, float to, bool includeEnd, Fire& fire) {
    const auto& events = clip.events();
    for (std::size_t i = clip.firstEventAtOrAfter(from); i < events.size(); ++i) {
        const float t = events[i].time;
        if (t > to || (t == to && !includeEnd)) break;
        if (!fire(events[i])) return false;
    }
    return true;
}

template <class Fire>
void StateClock::eventsOfLastStep(const AnimatorState& state, Fire&& fire) const {
    if (!state.clip || state.clip->events().empty()) return;
    const AnimationClip& clip = *state.clip;
    const float length = clip.length();
    if (!state.loop) {
        const float from = std::min(lastStart_, length), to = std::min(time_, length);
        if (from < to) raise(clip, from, to, to >= length, fire);
        return;
    }
    if (lastWraps_ == 0) {
        raise(clip, lastStart_, time_, false, fire);
        return;
    }
    if (!raise(clip, lastStart_, length, true, fire)) return;
    for (int pass = 1; pass < lastWraps_; ++pass)
        if (!raise(clip, 0.f, length, true, fire)) return;
    raise(clip, 0.f, time_, false, fire);
}

}  // namespace engine
