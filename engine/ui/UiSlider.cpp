/*
 * Converts between a value from 0 to 1 and places along the slider. placeParts turns the value
 * into anchors for the fill and the handle; follow turns a pointer's pixel back into a value,
 * using the rectangle of the last layout. Setting the value moves neither part until placeParts
 * runs again.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>

#include "engine/core/Describe.h"

namespace engine {

// Does not raise `changed`; only a pointer, through follow, does.
void UiSlider::setValue(float v) { value = std::clamp(v, 0.f, 1.f); }

void UiSlider::placeParts() {
    const float v = std::clamp(value, 0.f, 1.f);
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Anchors count from the bottom left, so a reversed slider fills back from 1: at 0.25, right
    // to left, the fill spans 0.75 to 1 and the handle sits at 0.75. Anchors on the other axis
    // stay as they are.
    if (UiRect* f = fill.get()) {
        f->anchorMin[axis] = reversed ? 1.f - v : 0.f;
        f->anchorMax[axis] = reversed ? 1.f : v;
    }
    if (UiRect* h = handle.get()) {
        h->anchorMin[axis] = h->anchorMax[axis] = reversed ? 1.f - v : v;
    }
}

void UiSlider::follow(const PointerEvent& e) {
    if (!interactable) return;
    const UiRect* rect = component<UiRect>();
    if (!rect || !rect->hasLayout()) return;
    const glm::vec2 size = rect->pixelSize();
    if (size.x <= 0.f || size.y <= 0.f) return;
    float v = 0.f;
    switch (direction) {
        case SliderDirection::LeftToRight: v = (e.position.x - rect->pixelMin().x) / size.x; break;
        case SliderDirection::RightToLeft: v = (rect->pixelMax().x - e.position.x) / size.x; break;
        case SliderDirection::BottomToTop: v = (rect->pixelMax().y - e.position.y) / size.y; break;
        case SliderDirection::TopToBottom: v = (e.position.y - rect->pixelMin().y) / size.y; break;
    }
    const float before = value;
    setValue(v);
    // Compared after clamping, so dragging further past an end raises nothing more.
    if (value != before) changed.raise(value);
}

void UiSlider::describe(Describe<UiSlider>& d) {
    d.field("value", &UiSlider::value)
        .field("fill", &UiSlider::fill)
        .field("handle", &UiSlider::handle)
        .field("direction", &UiSlider::direction)
        .field("interactable", &UiSlider::interactable);
}

}  // namespace engine
