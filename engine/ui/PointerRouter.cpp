/*
 * Turns the raw pointers of one frame into down, up, drag, enter, exit and click calls on UI
 * objects. Each held pointer has a track that remembers the object it pressed, the object it is
 * over and its last position; route compares these with the new state and the layout's nodes.
 * Targets are kept as references and looked up for each send, because a handler may remove the
 * object.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

int PointerRouter::hitAt(const UiLayout& layout, glm::vec2 pixel) {
    const auto& nodes = layout.nodes();
    // Later nodes lie on top, so the search runs from the end. The test comes before the
    // decrement, so an empty list never yields an index.
    for (std::size_t i = nodes.size(); i-- > 0;)
        if (nodes[i].hittable && nodes[i].contains(pixel)) return static_cast<int>(i);
    return -1;
}

Object* PointerRouter::targetAt(const UiLayout& layout, glm::vec2 pixel) {
    const auto& nodes = layout.nodes();
    // The graphic that was hit stops the pointer; the nearest handler at or above it gets it.
    for (int n = hitAt(layout, pixel); n >= 0; n = nodes[static_cast<std::size_t>(n)].parent)
        if (nodes[static_cast<std::size_t>(n)].handlesPointers) return nodes[static_cast<std::size_t>(n)].object;
    return nullptr;
}

void PointerRouter::send(const ObjectRef& target, Kind kind, const PointerEvent& e) {
    Object* object = target.get();
    if (!object || !object->activeInHierarchy()) return;
    // A handler may add components or deactivate the object; index and re-check.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c->activeAndEnabled()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c);
        if (!h) continue;
        switch (kind) {
            case Kind::Down: h->onPointerDown(e); break;
            case Kind::Up: h->onPointerUp(e); break;
            case Kind::Drag: h->onPointerDrag(e); break;
            case Kind::Enter: h->onPointerEnter(e); break;
            case Kind::Exit: h->onPointerExit(e); break;
            case Kind::Click: h->onPointerClick(e); break;
        }
        // The reference is asked first: once it is empty, the plain object pointer must not be
        // touched again.
        if (!target.get() || !object->activeInHierarchy()) return;
    }
}

void PointerRouter::moveOver(Track& track, Object* now, const PointerEvent& e) {
    if (track.over.get() == now) return;
    // Copied because the track is changed before the exit goes out, and the old object must still
    // be reachable then.
    const ObjectRef before = track.over;
    track.over = now;
    send(before, Kind::Exit, e);
    send(track.over, Kind::Enter, e);
}

void PointerRouter::route(const std::vector<Pointer>& pointers, const UiLayout& layout) {
    for (Track& t : tracks_) t.seen = false;
    for (const Pointer& p : pointers) {
        auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.id == p.id; });
        // A press resets the track even if its id is already known, so nothing of an earlier press
        // carries over.
        if (p.pressed) {
            if (it == tracks_.end()) {
                tracks_.emplace_back();
                it = tracks_.end() - 1;
            }
            *it = Track{};
            it->id = p.id;
            // The press is played where it happened, even if the pointer has moved since. Pressed
            // at x = 100 and now at 130, the object gets enter and down at 100, then a drag with a
            // delta of 30 from the code below.
            PointerEvent e{p.id, p.pressPosition, p.pressPosition, glm::vec2(0.f)};
            Object* target = targetAt(layout, p.pressPosition);
            it->pressed = target;
            moveOver(*it, target, e);
            send(it->pressed, Kind::Down, e);
            it->last = p.pressPosition;
        }
        if (it == tracks_.end()) continue;  // went down before the UI was watching
        Track& t = *it;
        t.seen = true;
        const PointerEvent e{p.id, p.position, p.pressPosition, p.position - t.last};
        if (p.position != t.last) {
            moveOver(t, targetAt(layout, p.position), e);
            send(t.pressed, Kind::Drag, e);
            t.last = p.position;
        }
        if (p.released) {
            const ObjectRef pressed = t.pressed;
            // Decided before the up event, whose handler might change things. The first test keeps
            // a press on nothing, released over nothing, from counting as a match.
            const bool overPressed = pressed.get() && t.over.get() == pressed.get();
            send(pressed, Kind::Up, e);
            if (overPressed) send(pressed, Kind::Click, e);
            // The exit comes after the click, so a click handler still finds the pointer over the
            // object.
            moveOver(t, nullptr, e);
            t.done = true;
        }
    }
    // Pointers that vanished without a release (a replay starting, a reset) let go quietly.
    for (Track& t : tracks_)
        if (!t.seen && !t.done) {
            // The last known position stands in for the missing one, and no click follows.
            const PointerEvent e{t.id, t.last, t.last, glm::vec2(0.f)};
            send(t.pressed, Kind::Up, e);
            moveOver(t, nullptr, e);
        }
    // Tracks are removed only here, after both loops, so that the references into the list hold
    // while events are sent.
    std::erase_if(tracks_, [](const Track& t) { return !t.seen || t.done; });
}

}  // namespace engine
