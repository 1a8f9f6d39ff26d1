/*
 * Ties a coroutine's frame to an owner and passes its waits out to whoever resumes it. Calling a
 * coroutine yields a Sequence that holds a suspended frame; a co_await on one of the factories at
 * the end stores a WaitRequest in the promise and gives control back to the resumer. A Sequence
 * destroys its frame unless release() has handed the handle on.
 */
#pragma once
// Sequences: step-wise behaviour written as C++20 coroutines and owned by a component.
//
//   engine::Sequence Door::open() {
//       co_await engine::seconds(0.5f);
//       ...
//       co_await engine::nextFrame();
//   }
//   startSequence(open(), "open");
//
// A sequence runs at once up to its first wait; the world resumes it when the wait is over.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/SequenceFrames.h"

namespace engine {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, PhysicsStep, EndOfFrame, Until, Sequence };

using SequenceId = std::uint64_t;

// Which field counts depends on kind: amount for the two waits in seconds, condition for Until,
// sequence for Sequence. The factories leave the rest at their defaults.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double amount = 0.0;
    std::function<bool()> condition;
    SequenceId sequence = 0;
};

class Sequence {
public:
    struct promise_type {
        WaitRequest wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not start inside the call that creates it; it first runs when the handle
        // is resumed.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so done() can still be asked; the
        // frame goes only when destroyed through its handle.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a pool: starting a sequence in a steady frame allocates nothing.
        static void* operator new(std::size_t bytes) { return SequenceFrames::allocate(bytes); }
        // The size must be the one given to operator new, as it picks the free list the frame
        // joins.
        static void operator delete(void* frame, std::size_t bytes) noexcept { SequenceFrames::release(frame, bytes); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // From here on the caller must destroy the frame; this Sequence is left empty and its
    // destructor does nothing.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct WaitAwaiter {
    WaitRequest request;
    // Even seconds(0) suspends, so a wait ends only by a resume from outside.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter waitFor(WaitKind kind, double amount = 0.0, std::function<bool()> condition = {},
                           SequenceId sequence = 0) {
    WaitAwaiter awaiter;
    awaiter.request.kind = kind;
    awaiter.request.amount = amount;
    awaiter.request.condition = std::move(condition);
    awaiter.request.sequence = sequence;
    return awaiter;
}
inline WaitAwaiter nextFrame() { return waitFor(WaitKind::NextFrame); }
inline WaitAwaiter seconds(double gameSeconds) { return waitFor(WaitKind::GameSeconds, gameSeconds); }
inline WaitAwaiter realSeconds(double seconds) { return waitFor(WaitKind::RealSeconds, seconds); }
inline WaitAwaiter physicsStep() { return waitFor(WaitKind::PhysicsStep); }
inline WaitAwaiter endOfFrame() { return waitFor(WaitKind::EndOfFrame); }
inline WaitAwaiter until(std::function<bool()> condition) { return waitFor(WaitKind::Until, 0.0, std::move(condition)); }
inline WaitAwaiter sequenceDone(SequenceId id) { return waitFor(WaitKind::Sequence, 0.0, {}, id); }

}  // namespace engine
