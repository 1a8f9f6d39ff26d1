#pragma once
// The rectangle of a UI object, relative to its parent's rectangle. Anchors are fractions of
// the parent (0,0 bottom left … 1,1 top right); the anchors' span plus `size` gives the
// rectangle's size; the `pivot` (a fraction of the rectangle itself) sits at the anchors'
// reference point plus `position`. UI units point right and up. An object without a UiRect
// fills its parent.
//
// The layout pass stores the result in window pixels (origin top left, y down), which the
// pointer and drawing code use; the conversions below go between the two.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/TypeInfo.h"
#include "engine/ui/UiPart.h"

namespace engine {

class UiRect : public UiPart {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.f, 0.f};  // UI units from the anchors' reference point to the pivot
    glm::vec2 size{100.f, 100.f};  // UI units added to the anchors' span

    Kind uiKind() const override { return Kind::Rect; }

    // --- the last layout, in window pixels ---
    bool hasLayout() const { return layoutDone_; }
    glm::vec2 pixelMin() const { return min_; }  // top left
    glm::vec2 pixelMax() const { return max_; }  // bottom right
    glm::vec2 pixelSize() const { return max_ - min_; }
    glm::vec2 pixelCentre() const { return (min_ + max_) * 0.5f; }
    glm::vec2 pivotPixel() const;
    float scale() const { return scale_; }  // window pixels per UI unit
    glm::vec2 unitSize() const { return scale_ > 0.f ? pixelSize() / scale_ : glm::vec2(0.f); }
    bool contains(glm::vec2 pixel) const;

    // A window pixel as UI units from this rectangle's pivot (y up), and back.
    glm::vec2 screenToLocal(glm::vec2 pixel) const;
    glm::vec2 localToScreen(glm::vec2 local) const;
    // Changes `position` so that the pivot sits on that window pixel (this frame's layout
    // follows at once; children follow at the next layout).
    void movePivotTo(glm::vec2 pixel);

    // The rectangle of `rect` inside a parent rectangle, all in window pixels.
    static void compute(const UiRect& rect, glm::vec2 parentMin, glm::vec2 parentMax, float scale,
                        glm::vec2& outMin, glm::vec2& outMax);
    void setLayout(glm::vec2 min, glm::vec2 max, float scale);

    static void describe(Describe<UiRect>& d);

private:
    glm::vec2 min_{0.f};
    glm::vec2 max_{0.f};
    float scale_ = 1.f;
    bool layoutDone_ = false;
};

}  // namespace engine
