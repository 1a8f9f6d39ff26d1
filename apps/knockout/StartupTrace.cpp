/*
 * Times start-up as a chain of intervals: each mark closes the interval left open by the one
 * before, while the total is measured from a start point that marks never move.
 */
#include "apps/knockout/StartupTrace.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace knockout {

namespace {
std::string milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}
}  // namespace

void StartupTrace::mark(std::string step) {
    // One clock reading both ends this step and starts the next, so no time is lost between steps.
    const Clock::time_point now = Clock::now();
    steps_.push_back({std::move(step), std::chrono::duration<double, std::milli>(now - last_).count()});
    last_ = now;
}

double StartupTrace::elapsedMs() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

void StartupTrace::report() {
    for (const Step& step : steps_) engine::Log::debug("start-up: " + step.name + " " + milliseconds(step.ms));
    steps_.clear();
    engine::Log::debug("start-up: total " + milliseconds(elapsedMs()));
}

}  // namespace knockout
