#pragma once
// Keeps an object's rectangle (and so everything under it) clear of the screen's unsafe
// edges: wherever the rectangle reaches into a notch or a rounded corner's band, that side is
// pulled in to the safe line. Backgrounds go outside it, buttons and bars inside.
#include <glm/glm.hpp>

#include "engine/core/TypeInfo.h"
#include "engine/ui/UiPart.h"

namespace engine {

struct Screen;

class UiSafeArea : public UiPart {
public:
    Kind uiKind() const override { return Kind::SafeArea; }

    // The part of [min, max] (window pixels) that lies inside the screen's safe area.
    static void clip(const Screen& screen, glm::vec2& min, glm::vec2& max);

    static void describe(Describe<UiSafeArea>&) {}
};

}  // namespace engine
