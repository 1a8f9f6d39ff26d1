#pragma once
// The answers of a test ad network, held until they are due. Every answer runs on the main
// thread from the network's frame hook, never in the frame it was posted in, so a caller
// always sees a load or show complete asynchronously, as with a real network.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class AdCallbackQueue {
public:
    using Callback = std::function<void()>;

    // `owner` identifies the object the answer belongs to, so that it can be cancelled.
    void post(const void* owner, double dueRealTime, std::uint64_t postedFrame, Callback callback);
    // An answer `delay` seconds of real time after `now`, and on a later frame than now's.
    void postLater(const void* owner, const Time& now, double delay, Callback callback) {
        post(owner, now.realTime() + delay, now.frame(), std::move(callback));
    }
    // Runs, in order of due time (then of posting), every answer due by `now` that was posted
    // before `frame`. Answers may post or cancel others while they run.
    void deliver(double now, std::uint64_t frame);
    void cancel(const void* owner);
    bool pending(const void* owner) const;
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        const void* owner;
        double due;
        std::uint64_t frame;
        std::uint64_t order;
        Callback callback;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> running_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
