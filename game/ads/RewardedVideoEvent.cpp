/*
 * Keeps subscribers in an immutable list behind an atomic shared pointer: writers copy, edit and
 * swap it, while raise walks the list it loaded.
 */
#include "game/ads/RewardedVideoEvent.h"

namespace game {

RewardedVideoEvent::Token RewardedVideoEvent::add(Handler handler) {
    const Token token = ++lastToken_;
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        // The handler is copied, not moved, because a failed swap reloads current and builds the
        // list again.
        next->push_back({token, handler});
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return token;
    }
}

void RewardedVideoEvent::remove(Token token) {
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        std::erase_if(*next, [&](const Entry& e) { return e.token == token; });
        if (next->size() == current->size()) return;  // not subscribed
        if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
}

void RewardedVideoEvent::clear() { list_.store(std::make_shared<const List>()); }

bool RewardedVideoEvent::empty() const { return list_.load()->empty(); }

void RewardedVideoEvent::raise() const {
    // Holding the snapshot keeps its handlers alive while they add or remove subscribers; one
    // removed meanwhile may still be called.
    const std::shared_ptr<const List> snapshot = list_.load();
    for (const Entry& e : *snapshot)
        if (e.handler) e.handler();
}

}  // namespace game
