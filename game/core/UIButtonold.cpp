#include "game/core/UIButtonold.h"

#include "engine/core/Describe.h"
#include "game/core/InputManager.h"

namespace game {

void UIButtonold::describe(engine::Describe<UIButtonold>& d) {
    d.field("actionDown", &UIButtonold::actionDown)
        .field("actionUp", &UIButtonold::actionUp)
        .field("updateEveryFrame", &UIButtonold::updateEveryFrame)
        .field("pressed", &UIButtonold::pressed);
}

void UIButtonold::onPointerDown(const engine::PointerEvent&) {
    InputManager::CombatInputEvent(actionDown);
    pressed = true;
}

void UIButtonold::onPointerUp(const engine::PointerEvent&) {
    InputManager::CombatInputEvent(actionUp);
    pressed = false;
}

void UIButtonold::onFrame() {
    if (updateEveryFrame) InputManager::defendKeyDown = pressed;
}

void UIButtonold::onDisable() {
    // Hidden with a thumb still on it (the controls screen closed), the button would hold the
    // defend flag for good: a hidden button is a released one.
    if (!pressed) return;
    pressed = false;
    if (updateEveryFrame) InputManager::defendKeyDown = false;
}

}  // namespace game
