#pragma once
// Which pairs of colliders overlap a trigger this physics step, against those of the step
// before: the difference is the enter, stay and exit events. Pairs are keyed by the colliders'
// registration serials, so the order of events is the same from run to run.
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

enum class TriggerPhase { Enter = 0, Stay = 1, Exit = 2 };  // the values World::deliverTrigger takes

class TriggerPairs {
public:
    struct Side {
        std::uint64_t serial = 0;
        Collider* collider = nullptr;
    };
    struct Event {
        Side first;
        Side second;
        TriggerPhase phase = TriggerPhase::Enter;
    };

    TriggerPairs();

    void beginStep() { current_.clear(); }
    // An overlap found this step, in either order; repeats are harmless.
    void add(Side a, Side b);
    // Replaces `events` with this step's events in pair order; this step's pairs become the
    // ones the next step is compared with.
    void finishStep(std::vector<Event>& events);
    // A collider left the simulation: its pairs end without an exit.
    void forget(std::uint64_t serial);

    // The pairs overlapping as of the last finished step.
    std::size_t size() const { return previous_.size(); }

private:
    struct Pair {
        Side first;  // the lower serial
        Side second;
        bool operator<(const Pair& o) const {
            return first.serial != o.first.serial ? first.serial < o.first.serial : second.serial < o.second.serial;
        }
        bool operator==(const Pair& o) const {
            return first.serial == o.first.serial && second.serial == o.second.serial;
        }
    };
    std::vector<Pair> previous_;
    std::vector<Pair> current_;
};

}  // namespace engine
