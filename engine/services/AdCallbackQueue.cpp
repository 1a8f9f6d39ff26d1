/*
 * Moves due answers from entries_ to running_, sorts them and runs them from there. An answer
 * posted by a running callback lands in entries_ and waits for a later deliver(), while cancel()
 * reaches both lists.
 */
#include "engine/services/AdCallbackQueue.h"

#include <algorithm>

namespace engine {

void AdCallbackQueue::post(const void* owner, double dueRealTime, std::uint64_t postedFrame, Callback callback) {
    entries_.push_back({owner, dueRealTime, postedFrame, nextOrder_++, std::move(callback)});
}

void AdCallbackQueue::deliver(double now, std::uint64_t frame) {
    if (entries_.empty()) return;
    running_.clear();
    // The small tolerance absorbs rounding: 0.1 + 0.2 comes out just above 0.3, yet is due at 0.3.
    const auto due = [&](const Entry& e) { return e.due <= now + 1e-9 && e.frame < frame; };
    for (Entry& e : entries_)
        if (due(e)) {
            running_.push_back(std::move(e));
            // The empty callback marks the entry for the erase below.
            e.callback = nullptr;
        }
    if (running_.empty()) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
    std::sort(running_.begin(), running_.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // Indexes, not iterators: an answer may cancel one that is still to run.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (!running_[i].callback) continue;
        // Moved to a local first, so a callback that cancels its own owner does not destroy itself
        // while running.
        Callback callback = std::move(running_[i].callback);
        running_[i].callback = nullptr;
        callback();
    }
    running_.clear();
}

void AdCallbackQueue::cancel(const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
    for (Entry& e : running_)
        if (e.owner == owner) e.callback = nullptr;
}

bool AdCallbackQueue::pending(const void* owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == owner; });
}

}  // namespace engine
