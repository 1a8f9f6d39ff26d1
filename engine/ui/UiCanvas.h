#pragma once
// The root of a UI tree. Its rectangle is the whole window; everything below it is laid out
// in UI units of a reference resolution and scaled to the window:
//   scale = (W / refW)^(1 − match) × (H / refH)^match
// so match 0 follows the window's width, 1 its height (the default: a wider phone gets more
// room at the sides, the layout keeps its height), and values between blend the two.
// With matchByAspect the canvas picks for itself: the height on a window wider than the
// reference, the width on a narrower one (4:3 tablets), so the whole reference area always
// fits and the extra room goes to the long side.
#include <glm/glm.hpp>

#include "engine/core/TypeInfo.h"
#include "engine/ui/UiPart.h"

namespace engine {

class UiCanvas : public UiPart {
public:
    glm::vec2 referenceSize{1280.f, 720.f};
    float match = 1.f;
    bool matchByAspect = false;  // overrides match: see above
    int sortOrder = 0;  // canvases with a higher order draw on top and get pointers first

    Kind uiKind() const override { return Kind::Canvas; }
    void onEnable() override;
    void onDisable() override;

    // Window pixels per UI unit for a window of that size.
    float scaleFor(glm::vec2 window) const;

    static void describe(Describe<UiCanvas>& d);
};

}  // namespace engine
