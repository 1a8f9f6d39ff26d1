/*
 * Starts one thread per task and queues the functions meant for the main thread until deliver()
 * runs them. One mutex guards the queue, the running count and the finished flags.
 */
#include "engine/services/BackgroundTasks.h"

namespace engine {

BackgroundTasks::~BackgroundTasks() {
    // Workers use the mutex and the queue, so they must end before those members are destroyed.
    for (Worker& worker : workers_)
        if (worker.thread.joinable()) worker.thread.join();
}

void BackgroundTasks::start(std::function<void()> task) {
    reapFinished();
    auto finished = std::make_shared<bool>(false);
    {
        std::lock_guard lock(mutex_);
        // Counted before the thread exists, so waitIdle() cannot overlook a task just started.
        ++running_;
    }
    std::thread thread([this, task = std::move(task), finished]() mutable {
        task();
        std::lock_guard lock(mutex_);
        *finished = true;
        // The count drops after the task has returned, so whatever it posted is already queued
        // when waitIdle() wakes.
        --running_;
        idle_.notify_all();
    });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

void BackgroundTasks::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    completions_.push_back(std::move(fn));
}

void BackgroundTasks::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
}

int BackgroundTasks::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void BackgroundTasks::deliver() {
    if (holdClock_) waitIdle();
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        if (completions_.empty()) return;
        // Swapped out so that the functions run without the lock, which post() and start() take
        // themselves.
        ready.swap(completions_);
    }
    // A completion may start new tasks; those answer on a later frame.
    for (auto& fn : ready) fn();
    reapFinished();
}

void BackgroundTasks::reapFinished() {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (*it->finished) {
            it->thread.join();  // has returned or is returning from its last statement
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
