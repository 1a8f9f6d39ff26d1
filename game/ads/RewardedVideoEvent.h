#pragma once
// A class-wide event that code on any thread may subscribe to and unsubscribe from: the
// subscriber list is an immutable snapshot swapped in with a compare-and-swap loop, so adding
// and removing never block and never tear. Raising calls the snapshot's handlers in order.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class RewardedVideoEvent {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t;

    Token add(Handler handler);
    void remove(Token token);
    bool empty() const;
    // Drops every subscriber (a new run starts with none).
    void clear();
    // Calls every handler subscribed at the moment of the call; nothing when there is none.
    void raise() const;

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<Token> lastToken_{0};
};

}  // namespace game
