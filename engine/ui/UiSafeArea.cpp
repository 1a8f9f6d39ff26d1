#include "engine/ui/UiSafeArea.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace engine {

void UiSafeArea::clip(const Screen& screen, glm::vec2& min, glm::vec2& max) {
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    min.x = std::max(min.x, screen.safeLeft);
    min.y = std::max(min.y, screen.safeTop);
    max.x = std::min(max.x, w - screen.safeRight);
    max.y = std::min(max.y, h - screen.safeBottom);
    // Insets wider than the rectangle leave a line, never a rectangle turned inside out.
    max = glm::max(max, min);
}

}  // namespace engine
