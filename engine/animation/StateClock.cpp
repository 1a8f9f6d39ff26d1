/*
 * Advances a state's time and returns the root's movement, keeping the step's start and wrap count
 * for eventsOfLastStep to use afterwards.
 */
#include "engine/animation/StateClock.h"

#include <cmath>
#include <limits>

namespace engine {

glm::vec3 StateClock::advance(const AnimatorState& state, float delta) {
    const float length = state.length();
    lastStart_ = time_;
    lastWraps_ = 0;
    const bool hasRoot = state.clip && !state.clip->root().empty();
    const auto rootAt = [&](float t) { return hasRoot ? state.clip->root().sample(t) : glm::vec3(0.f); };

    if (!state.loop) {
        // time_ runs on past the end, but both root samples are clamped to length, so movement
        // stops there.
        const float from = std::min(time_, length);
        time_ += delta;
        return rootAt(std::min(time_, length)) - rootAt(from);
    }

    float total = time_ + delta;
    if (total >= length) {
        // With length 2, time_ 1.5 and delta 3, total is 4.5: two passes, and 0.5 remains.
        const double passes = std::floor(static_cast<double>(total) / length);
        // The cap keeps the cast within int and leaves room for the increment below.
        lastWraps_ = static_cast<int>(std::min(passes, static_cast<double>(std::numeric_limits<int>::max() / 2)));
        total = static_cast<float>(static_cast<double>(total) - passes * length);
        if (total >= length) {  // rounding at the very end of a pass
            total -= length;
            ++lastWraps_;
        }
        total = std::max(total, 0.f);
    }
    time_ = total;
    passes_ += lastWraps_;
    if (!hasRoot) return glm::vec3(0.f);
    if (lastWraps_ == 0) return rootAt(time_) - rootAt(lastStart_);
    // In that example the sum is 1.5 to 2, one full pass, then 0 to 0.5.
    const glm::vec3 perPass = rootAt(length) - rootAt(0.f);
    return (rootAt(length) - rootAt(lastStart_)) + static_cast<float>(lastWraps_ - 1) * perPass +
           (rootAt(time_) - rootAt(0.f));
}

}  // namespace engine
