#pragma once
// An on-screen button of the fight controls: raises its combat actions when pressed and
// released, and, with `updateEveryFrame`, holds the defend flag while it is held.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/core/InputAction.h"

namespace game {

class UIButtonold : public engine::Component, public engine::PointerHandler {
public:
    INPUTACTION actionDown = INPUTACTION::NONE;
    INPUTACTION actionUp = INPUTACTION::NONE;
    bool updateEveryFrame = false;
    bool pressed = false;

    void onFrame() override;
    void onDisable() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Describe<UIButtonold>& d);
};

}  // namespace game
