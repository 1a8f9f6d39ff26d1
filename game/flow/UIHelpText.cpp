#include "game/flow/UIHelpText.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/ui/UiRect.h"

namespace game {

void UIHelpText::onStart() { startSequence(slideAway(), "slide"); }

engine::Sequence UIHelpText::slideAway() {
    co_await engine::seconds(MenuDisplayTime);
    engine::UiRect* rect = component<engine::UiRect>();
    if (!rect) co_return;
    const glm::vec2 from = rect->position;
    const float height = rect->hasLayout() ? rect->unitSize().y : rect->size.y;
    const glm::vec2 to = from + glm::vec2(0.f, height);
    float elapsed = 0.f;
    for (;;) {
        // The curve is taken of u clamped to 0 … 1: past 1 the cubic turns back down, and a
        // last frame overshooting the end would leave the caption short of its target.
        const float u = LerpTime > 0.f ? std::clamp(elapsed / LerpTime, 0.f, 1.f) : 1.f;
        rect->position = from + (to - from) * (u * u * (3.f - 2.f * u));
        if (u >= 1.f) break;
        co_await engine::nextFrame();
        elapsed += time().delta();
    }
    if (DestroyOnFinish) objects().destroy(object());
}

void UIHelpText::describe(engine::Describe<UIHelpText>& d) {
    d.field("MenuDisplayTime", &UIHelpText::MenuDisplayTime)
        .field("LerpTime", &UIHelpText::LerpTime)
        .field("DestroyOnFinish", &UIHelpText::DestroyOnFinish);
}

}  // namespace game
