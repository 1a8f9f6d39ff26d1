#pragma once
// Turns the keyboard, the game pad and the on-screen controls into two app-wide events: a
// movement event with a 2D direction every frame, and a combat event with one action per
// press. A third channel, the defend flag, is polled by the player's combat every frame.
// Nothing else reads the devices: movement, combat and the menus subscribe here.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/IScreenManager.h"
#include "game/core/InputAction.h"

namespace game {

class InputManager : public engine::Component {
public:
    using InputEventHandler = engine::Event<glm::vec2 /*dir*/>;
    using CombatInputEventHandler = engine::Event<INPUTACTION /*action*/>;

    // Live for the whole run: subscribers must leave when they are disabled.
    static inline InputEventHandler onInputEvent;
    static inline CombatInputEventHandler onCombatInputEvent;
    static inline bool defendKeyDown = false;

    static constexpr const char* kTouchScreen = "TouchScreenControls";

    bool UseKeyboardInput = false;
    bool UseJoypadInput = false;
    bool UseTouchScreenInput = false;
    int Left = 276;   // key codes of engine/input (arrows, letters, pad buttons from 330)
    int Right = 275;
    int Up = 273;
    int Down = 274;
    int PunchKey = 122;  // Z
    int KickKey = 120;   // X
    int DefendKey = 99;  // C
    int JumpKey = 32;    // space
    int JoypadPunch = 332;
    int JoypadKick = 333;
    int JoypadDefend = 331;
    int JoypadJump = 330;
    engine::Ref<engine::Component> _UIManager;
    glm::vec2 dir{0.f};
    bool TouchScreenActive = false;

    static void InputEvent(glm::vec2 direction);
    static void CombatInputEvent(INPUTACTION action);
    static bool isDefendKeyDown() { return defendKeyDown; }
    void OnDefendButtonPress(bool state) { defendKeyDown = state; }
    // One frame of the touch path; `state` decides whether the on-screen controls show.
    void EnableDisableTouchScrn(bool state);

    // The direction as movement sees it: unit length, or zero for a (near) zero input.
    static glm::vec2 normalisedOrZero(glm::vec2 v);

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<InputManager>& d);

private:
    void pollKeyboard();
    void pollJoypad();
    IScreenManager* screens() const;
};

}  // namespace game
