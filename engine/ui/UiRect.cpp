/*
 * Turns anchors, pivot, position and size into window pixels, and converts points between pixels
 * and a rectangle's own units. The static compute works from its arguments alone, while the
 * conversions read the corners and scale last stored by setLayout; before that has run they see
 * zero corners and a scale of 1. Pixels grow downwards and units upwards, so y changes sign at
 * each crossing.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Describe.h"

namespace engine {

void UiRect::compute(const UiRect& r, glm::vec2 parentMin, glm::vec2 parentMax, float s, glm::vec2& outMin,
                     glm::vec2& outMax) {
    const glm::vec2 parentSize = parentMax - parentMin;
    // Anchor corners in pixels; UI fractions count up from the bottom, pixels down from the top.
    const glm::vec2 lowCorner(parentMin.x + r.anchorMin.x * parentSize.x, parentMax.y - r.anchorMin.y * parentSize.y);
    const glm::vec2 highCorner(parentMin.x + r.anchorMax.x * parentSize.x, parentMax.y - r.anchorMax.y * parentSize.y);
    const glm::vec2 sizePx((r.anchorMax.x - r.anchorMin.x) * parentSize.x + r.size.x * s,
                           (r.anchorMax.y - r.anchorMin.y) * parentSize.y + r.size.y * s);
    const glm::vec2 reference = lowCorner + (highCorner - lowCorner) * r.pivot;
    // With a parent from (0,0) to (200,100), anchors and pivot at 0.5, position (10,5), size
    // (40,20) and scale 2, the reference is (100,50), the pivot lands on (120,40) and the
    // rectangle runs from (80,20) to (160,60).
    const glm::vec2 pivotPx = reference + glm::vec2(r.position.x, -r.position.y) * s;
    outMin.x = pivotPx.x - r.pivot.x * sizePx.x;
    outMax.x = outMin.x + sizePx.x;
    outMax.y = pivotPx.y + r.pivot.y * sizePx.y;
    outMin.y = outMax.y - sizePx.y;
}

void UiRect::setLayout(glm::vec2 min, glm::vec2 max, float s) {
    min_ = min;
    max_ = max;
    scale_ = s;
    layoutDone_ = true;
}

glm::vec2 UiRect::pivotPixel() const {
    return {min_.x + pivot.x * (max_.x - min_.x), max_.y - pivot.y * (max_.y - min_.y)};
}

bool UiRect::contains(glm::vec2 p) const {
    return layoutDone_ && p.x >= min_.x && p.x <= max_.x && p.y >= min_.y && p.y <= max_.y;
}

glm::vec2 UiRect::screenToLocal(glm::vec2 pixel) const {
    const glm::vec2 d = pixel - pivotPixel();
    // A scale of zero or less yields the pivot itself, which avoids dividing by zero.
    return scale_ > 0.f ? glm::vec2(d.x, -d.y) / scale_ : glm::vec2(0.f);
}

glm::vec2 UiRect::localToScreen(glm::vec2 local) const { return pivotPixel() + glm::vec2(local.x, -local.y) * scale_; }

void UiRect::movePivotTo(glm::vec2 pixel) {
    // Taken before the corners shift, because pivotPixel reads them.
    const glm::vec2 d = pixel - pivotPixel();
    if (scale_ > 0.f) position += glm::vec2(d.x, -d.y) / scale_;
    min_ += d;
    max_ += d;
}

void UiRect::describe(Describe<UiRect>& d) {
    d.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("position", &UiRect::position)
        .field("size", &UiRect::size);
}

}  // namespace engine
