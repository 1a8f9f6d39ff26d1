#pragma once
// Components that want pointer events implement this next to Component. The UI sends each
// event to the handlers of the top-most object under the pointer that has any (walking up
// from the graphic that was hit); drags and the release go to the object that was pressed.
#include <glm/glm.hpp>

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.f};       // window pixels, origin top left
    glm::vec2 pressPosition{0.f};  // where this pointer went down
    glm::vec2 delta{0.f};          // movement since the previous frame
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    // Released over the object it went down on.
    virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace engine
