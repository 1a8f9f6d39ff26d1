#pragma once
// This frame's SDL events. The platform layer polls SDL once at the start of a frame and
// keeps the events here; input, window and UI systems read them in the same frame.
#include <vector>

#include <SDL.h>

namespace engine {

class PlatformEvents {
public:
    const std::vector<SDL_Event>& frameEvents() const { return events_; }
    void push(const SDL_Event& e) { events_.push_back(e); }
    void clear() { events_.clear(); }

private:
    std::vector<SDL_Event> events_;
};

}  // namespace engine
