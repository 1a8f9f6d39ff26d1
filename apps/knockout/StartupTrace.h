#pragma once
// Where the time before the first frame goes: each step of the start-up is marked when it is
// done, and the list is written to the log (debug lines) once the first frame is drawn.
#include <chrono>
#include <string>
#include <vector>

namespace knockout {

class StartupTrace {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartupTrace(Clock::time_point start = Clock::now()) : start_(start), last_(start) {}

    // The step that ends now, timed from the end of the one before.
    void mark(std::string step);
    // Milliseconds since the start.
    double elapsedMs() const;
    // "start-up: <step> N.N ms" for each step, then the total; each line once.
    void report();

private:
    struct Step {
        std::string name;
        double ms;
    };
    Clock::time_point start_;
    Clock::time_point last_;
    std::vector<Step> steps_;
};

}  // namespace knockout
