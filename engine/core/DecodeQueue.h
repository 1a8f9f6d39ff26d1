#pragma once
// Files decoded ahead of their first use on worker threads, a few at a time, first asked first
// started; the main thread takes what is decoded and hands it to its driver (the sprite cache
// to GL, the audio system to OpenAL). A result asked for before its decoding is done is
// waited for, or decoded on the spot when it has not started.
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class Result>
class DecodeQueue {
public:
    using Decode = std::function<Result()>;  // runs on a worker thread: it must own what it reads

    explicit DecodeQueue(std::size_t atOnce) : atOnce_(atOnce) {}

    bool contains(const std::string& name) const {
        if (decoding_.count(name)) return true;
        for (const auto& q : queued_)
            if (q.first == name) return true;
        return false;
    }
    bool busy() const { return !decoding_.empty() || !queued_.empty(); }

    // Queues a decoding; start() starts it.
    void add(std::string name, Decode decode) { queued_.emplace_back(std::move(name), std::move(decode)); }
    // Starts queued decodings up to the number at once.
    void start() {
        while (decoding_.size() < atOnce_ && !queued_.empty()) {
            auto [name, decode] = std::move(queued_.front());
            queued_.erase(queued_.begin());
            decoding_.emplace(std::move(name), std::async(std::launch::async, std::move(decode)));
        }
    }

    // What gives the result for `name` (waiting for it, or decoding it here when it has not
    // started), and forgets it; empty when `name` is neither queued nor decoding.
    Decode take(const std::string& name) {
        if (auto it = decoding_.find(name); it != decoding_.end()) {
            auto pending = std::make_shared<std::future<Result>>(std::move(it->second));
            decoding_.erase(it);
            return [pending] { return pending->get(); };
        }
        for (auto it = queued_.begin(); it != queued_.end(); ++it) {
            if (it->first != name) continue;
            Decode decode = std::move(it->second);
            queued_.erase(it);
            return decode;
        }
        return {};
    }

    // Calls use(name, result-giver) for at most `count` decodings that are done, without
    // waiting, then starts queued ones.
    template <class Use>
    void takeReady(std::size_t count, Use&& use) {
        for (auto it = decoding_.begin(); it != decoding_.end() && count > 0;) {
            if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++it;
                continue;
            }
            const std::string name = it->first;
            ++it;  // take() erases the one before
            use(name, take(name));
            --count;
        }
        start();
    }

private:
    const std::size_t atOnce_;
    std::unordered_map<std::string, std::future<Result>> decoding_;
    std::vector<std::pair<std::string, Decode>> queued_;
};

}  // namespace engine
