#pragma once
// Work that must not stall the frame (network exchanges, file checks) runs here on worker
// threads; what it found is handed back to the main thread at the start of a frame, where the
// rest of the game may safely see it.
//
// Reproducible runs: with holdClock on (headless), the start of every frame waits until all
// running tasks are done, so an answer always arrives on the frame after the request, however
// long the network took. Virtual time does not move while the run waits. With holdClock off
// (a window), the frame never waits: answers arrive on whichever frame follows them.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class BackgroundTasks : public WorldSystem {
public:
    explicit BackgroundTasks(bool holdClock) : holdClock_(holdClock) {}
    // Waits for running workers; completions not yet delivered are dropped with the world.
    ~BackgroundTasks() override;
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    // Runs `work` on a worker thread, then `done` with its result on the main thread. `work`
    // must only use what it captured by value.
    template <class Result>
    void run(std::function<Result()> work, std::function<void(Result)> done) {
        start([work = std::move(work), done = std::move(done), this]() mutable {
            auto result = std::make_shared<Result>(work());
            post([done = std::move(done), result]() mutable { done(std::move(*result)); });
        });
    }
    // Runs `task` on a worker thread and nothing on the main thread; a task that has results
    // for the game hands them over with post().
    void runOnWorker(std::function<void()> task) { start(std::move(task)); }
    // Queues `fn` for the main thread; callable from any thread.
    void post(std::function<void()> fn);

    // Delivers what has arrived (waiting for running tasks first when holding the clock).
    void beginFrame(World&) override { deliver(); }
    void deliver();
    // Blocks until no task is running (tests, and the end of a run).
    void waitIdle();

    bool holdsClock() const { return holdClock_; }
    int running() const;

private:
    void start(std::function<void()> task);
    void reapFinished();

    struct Worker {
        std::thread thread;
        std::shared_ptr<bool> finished;
    };

    const bool holdClock_;
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> completions_;
    std::vector<Worker> workers_;
    int running_ = 0;
};

}  // namespace engine
