#pragma once
// Sends this frame's pointers to the UI: each pointer on its own, so that a thumb on the
// stick and another on a button work together. A pointer that goes down is given to the
// top-most object under it that handles pointers; that object keeps its drags and its
// release, and gets a click when the release happens over it. Enter and exit follow the
// pointer while it is down.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Pointer.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class PointerRouter {
public:
    PointerRouter() { tracks_.reserve(16); }

    void route(const std::vector<Pointer>& pointers, const UiLayout& layout);
    // The object that would get a pointer at that window pixel (nullptr: none, or blocked).
    static Object* targetAt(const UiLayout& layout, glm::vec2 pixel);
    // The node that a pointer at that pixel would hit (-1: none).
    static int hitAt(const UiLayout& layout, glm::vec2 pixel);
    void clear() { tracks_.clear(); }

private:
    enum class Kind { Down, Up, Drag, Enter, Exit, Click };
    struct Track {
        int id = 0;
        ObjectRef pressed;
        ObjectRef over;
        glm::vec2 last{0.f};
        bool seen = false;  // the pointer is still there this frame
        bool done = false;  // released this frame
    };
    static void send(const ObjectRef& target, Kind kind, const PointerEvent& event);
    static void moveOver(Track& track, Object* now, const PointerEvent& event);

    std::vector<Track> tracks_;
};

}  // namespace engine
