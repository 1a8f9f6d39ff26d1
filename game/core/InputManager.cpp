/*
 * Polls the enabled devices and raises the static movement and combat events. Each poll stores its
 * direction in dir, and the touch step that follows raises it again at unit length and shows or
 * hides the on-screen controls. Because onStart turns keyboard and pad polling off, the touch step
 * is what runs each frame unless those flags are set again later. The defend flag is a static
 * level that a poll or OnDefendButtonPress overwrites.
 */
#include "game/core/InputManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "engine/input/InputSystem.h"

namespace game {

void InputManager::InputEvent(glm::vec2 direction) {
    if (onInputEvent.hasSubscribers()) onInputEvent.raise(direction);
}

void InputManager::CombatInputEvent(INPUTACTION action) {
    if (onCombatInputEvent.hasSubscribers()) onCombatInputEvent.raise(action);
}

// Dividing by a length near zero would give NaN or a wild direction, hence the threshold. {3, 4}
// has length 5 and becomes {0.6, 0.8}; a slight stick tilt also comes out at full length.
glm::vec2 InputManager::normalisedOrZero(glm::vec2 v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? glm::vec2(0.f) : v / length;
}

void InputManager::onStart() {
    // The handle can hold a component but not the bare interface, so the manager is cast across
    // here and cast back in screens().
    if (auto* manager = objects().find<IScreenManager>()) _UIManager = dynamic_cast<engine::Component*>(manager);
    else if (engine::Component* other = objects().findByTypeName("UIManager_agwrhone"))
        engine::Log::warning("the screen manager on '" + other->object().name() +
                             "' cannot show the touch controls on top of other screens");
    // The game is played on the on-screen controls whatever the template says; the desktop
    // keys reach it by pressing those controls (engine/input's desktop controls).
    UseTouchScreenInput = true;
    UseKeyboardInput = false;
    UseJoypadInput = false;
}

// The polls must come before the touch step, which sends the dir they wrote. With both devices on,
// the pad runs last and its direction and defend state replace the keyboard's.
void InputManager::onFrame() {
    if (UseKeyboardInput) pollKeyboard();
    if (UseJoypadInput) pollJoypad();
    EnableDisableTouchScrn(UseTouchScreenInput);
}

void InputManager::pollKeyboard() {
    const auto* input = services().get<engine::InputSystem>();
    if (!input) return;
    // Right beats left and down beats up when both are held.
    const float horizontal = input->key(Right) ? 1.f : input->key(Left) ? -1.f : 0.f;
    const float vertical = input->key(Down) ? -1.f : input->key(Up) ? 1.f : 0.f;
    dir = {horizontal, vertical};
    InputEvent(dir);
    // keyDown reports the press itself, so holding the key does not repeat the action.
    if (input->keyDown(PunchKey)) CombatInputEvent(INPUTACTION::PUNCH);
    if (input->keyDown(KickKey)) CombatInputEvent(INPUTACTION::KICK);
    if (input->keyDown(JumpKey)) CombatInputEvent(INPUTACTION::JUMP);
    // Defend follows the held state, so releasing the key clears the flag on the next poll.
    defendKeyDown = input->key(DefendKey);
}

void InputManager::pollJoypad() {
    const auto* input = services().get<engine::InputSystem>();
    if (!input) return;
    dir = {input->axis("Joypad Left-Right"), input->axis("Joypad Up-Down")};
    InputEvent(normalisedOrZero(dir));
    if (input->keyDown(JoypadPunch)) CombatInputEvent(INPUTACTION::PUNCH);
    if (input->keyDown(JoypadKick)) CombatInputEvent(INPUTACTION::KICK);
    // Held, not pressed: movement ignores the repeats while a jump is under way.
    if (input->key(JoypadJump)) CombatInputEvent(INPUTACTION::JUMP);
    defendKeyDown = input->key(JoypadDefend);
}

// Gives nullptr when the handle is empty, its component is gone, or the component does not
// implement the interface.
IScreenManager* InputManager::screens() const {
    return _UIManager ? dynamic_cast<IScreenManager*>(_UIManager.get()) : nullptr;
}

void InputManager::EnableDisableTouchScrn(bool state) {
    // Every frame, so subscribers also see the zero direction when nothing is pressed.
    InputEvent(normalisedOrZero(dir));
    IScreenManager* manager = screens();
    // TouchScreenActive stays as it was here, so it does not claim a screen that was not shown.
    if (!manager) return;
    // The flag turns a per-frame request into one ShowMenu or CloseMenu per change of state.
    if (state && !TouchScreenActive) {
        // Passing false leaves the other screens up under the controls.
        manager->ShowMenu(kTouchScreen, false);
        TouchScreenActive = true;
    } else if (!state && TouchScreenActive) {
        TouchScreenActive = false;
        manager->CloseMenu(kTouchScreen);
    }
}

void InputManager::describe(engine::Describe<InputManager>& d) {
    d.field("UseKeyboardInput", &InputManager::UseKeyboardInput)
        .field("UseJoypadInput", &InputManager::UseJoypadInput)
        .field("UseTouchScreenInput", &InputManager::UseTouchScreenInput)
        .field("Left", &InputManager::Left)
        .field("Right", &InputManager::Right)
        .field("Up", &InputManager::Up)
        .field("Down", &InputManager::Down)
        .field("PunchKey", &InputManager::PunchKey)
        .field("KickKey", &InputManager::KickKey)
        .field("DefendKey", &InputManager::DefendKey)
        .field("JumpKey", &InputManager::JumpKey)
        .field("JoypadPunch", &InputManager::JoypadPunch)
        .field("JoypadKick", &InputManager::JoypadKick)
        .field("JoypadDefend", &InputManager::JoypadDefend)
        .field("JoypadJump", &InputManager::JoypadJump)
        .field("_UIManager", &InputManager::_UIManager)
        .field("dir", &InputManager::dir)
        .field("TouchScreenActive", &InputManager::TouchScreenActive)
        .method("OnDefendButtonPress", &InputManager::OnDefendButtonPress)
        .method("EnableDisableTouchScrn", &InputManager::EnableDisableTouchScrn);
}

}  // namespace game
