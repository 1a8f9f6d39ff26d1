/*
 * Reports canvases being enabled or disabled to the UI system, if there is one, and computes how
 * many window pixels a UI unit takes.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiCanvas::onEnable() {
    if (auto* ui = services().get<UiSystem>()) ui->canvasesChanged();
}

void UiCanvas::onDisable() {
    if (auto* ui = services().get<UiSystem>()) ui->canvasesChanged();
}

float UiCanvas::scaleFor(glm::vec2 window) const {
    // A size of zero or less would break the divisions and logarithms, so the scale falls back to
    // 1.
    if (referenceSize.x <= 0.f || referenceSize.y <= 0.f || window.x <= 0.f || window.y <= 0.f) return 1.f;
    // A 1024 by 768 window against 1280 by 720 gives min(0.8, 1.07) = 0.8.
    if (matchByAspect) return std::min(window.x / referenceSize.x, window.y / referenceSize.y);
    const float m = std::clamp(match, 0.f, 1.f);
    // Blending in log space keeps the scale the same for a window and its transpose.
    const float byWidth = std::log(window.x / referenceSize.x);
    const float byHeight = std::log(window.y / referenceSize.y);
    // With twice the reference width, the same height and match 0.5, this is exp(0.69 × 0.5),
    // about 1.41.
    return std::exp(byWidth + (byHeight - byWidth) * m);
}

void UiCanvas::describe(Describe<UiCanvas>& d) {
    d.field("referenceSize", &UiCanvas::referenceSize)
        .field("match", &UiCanvas::match)
        .field("matchByAspect", &UiCanvas::matchByAspect)
        .field("sortOrder", &UiCanvas::sortOrder);
}

}  // namespace engine
