/*
 * Watches for Escape each frame and turns it into a click on a single button, found by walking the
 * configured steps in order.
 */
#include "game/shell/BackKey.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/UiButton.h"

namespace game {

void BackKey::onFrame() {
    const auto* input = services().get<engine::InputSystem>();
    if (input && input->keyDown(engine::key::Escape)) press();
}

bool BackKey::press() {
    for (const BackStep& step : steps) {
        if (const engine::Object* condition = step.whenShown.get(); condition && !condition->activeInHierarchy()) continue;
        engine::Object* target = step.button.get();
        auto* button = target && target->activeInHierarchy() ? target->component<engine::UiButton>() : nullptr;
        // The first step that applies decides. When its button cannot be tapped the search ends
        // here, so a blocked close button does not let the key fall through to a later step and
        // leave the screen.
        if (!button || !button->enabled() || !button->usable()) return false;
        button->click();
        return true;
    }
    return false;
}

void BackStep::describe(engine::Describe<BackStep>& d) {
    d.field("whenShown", &BackStep::whenShown).field("button", &BackStep::button);
}

void BackKey::describe(engine::Describe<BackKey>& d) {
    d.field("steps", &BackKey::steps).method("press", &BackKey::pressByName);
}

}  // namespace game
