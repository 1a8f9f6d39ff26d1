/*
 * Turns each step's overlaps into enter, stay and exit events by comparing two sorted pair lists.
 * Overlaps gather in current_; finishStep sorts them, merges them against previous_, then makes
 * them the new previous_. Forgetting a collider drops its pairs from both.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

namespace engine {

TriggerPairs::TriggerPairs() {
    previous_.reserve(32);
    current_.reserve(32);
}

void TriggerPairs::add(Side a, Side b) {
    // Lower serial first, so (5, 2) and (2, 5) become equal pairs that std::unique can drop.
    if (b.serial < a.serial) std::swap(a, b);
    current_.push_back({a, b});
}

void TriggerPairs::finishStep(std::vector<Event>& events) {
    events.clear();
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());

    // Both lists are sorted: one merge walk finds what is new, what stays and what ended.
    auto was = previous_.begin();
    auto now = current_.begin();
    while (was != previous_.end() || now != current_.end()) {
        // Previous (1,2), (1,3) against current (1,3), (2,4) gives Exit, Stay, Enter.
        if (now == current_.end() || (was != previous_.end() && *was < *now)) {
            events.push_back({was->first, was->second, TriggerPhase::Exit});
            ++was;
        } else if (was == previous_.end() || *now < *was) {
            events.push_back({now->first, now->second, TriggerPhase::Enter});
            ++now;
        } else {
            events.push_back({now->first, now->second, TriggerPhase::Stay});
            ++was;
            ++now;
        }
    }
    std::swap(previous_, current_);
    current_.clear();
}

void TriggerPairs::forget(std::uint64_t serial) {
    const auto involves = [serial](const Pair& p) { return p.first.serial == serial || p.second.serial == serial; };
    // Erasing keeps the order, so previous_ stays sorted for the next merge.
    std::erase_if(previous_, involves);
    std::erase_if(current_, involves);
}

}  // namespace engine
