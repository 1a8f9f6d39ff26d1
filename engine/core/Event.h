#pragma once
// A multicast event: subscribers are called in the order they subscribed. Subscribing or
// unsubscribing while the event is being raised is safe.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Token = std::uint64_t;

    Token subscribe(std::function<void(Args...)> handler) {
        const Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }
    void unsubscribe(Token token) {
        for (auto& h : handlers_)
            if (h.token == token) h.token = 0;
        if (depth_ == 0) compact();
    }
    bool hasSubscribers() const {
        for (const auto& h : handlers_)
            if (h.token != 0) return true;
        return false;
    }
    void raise(Args... args) {
        ++depth_;
        // Handlers added while raising are not called this time.
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (handlers_[i].token != 0) {
                auto handler = handlers_[i].handler;  // the vector may grow during the call
                handler(args...);
            }
        if (--depth_ == 0) compact();
    }
    void clear() {
        for (auto& h : handlers_) h.token = 0;
        if (depth_ == 0) compact();
    }

private:
    struct Entry {
        Token token;
        std::function<void(Args...)> handler;
    };
    void compact() { std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; }); }
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
    int depth_ = 0;
};

}  // namespace engine
