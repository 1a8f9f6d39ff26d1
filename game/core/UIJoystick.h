#pragma once
// The on-screen stick. The knob follows the thumb within `radius` of its rest position and
// writes the stick's direction (unit length: only the angle counts) into the input manager.
// Released, the knob glides back, but the direction drops to zero at once.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"
#include "game/core/InputManager.h"

namespace game {

class UIJoystick : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::UiRect> handle;  // the knob, anchored at the stick's centre
    float radius = 40.f;                 // UI units
    float autoReturnSpeed = 8.f;
    bool returnToStartPos = false;
    engine::Ref<engine::UiRect> parentRect;  // converts touches when there is no knob
    engine::Ref<InputManager> inputmanager;

    // The knob's deflection: length up to 1, exactly 1 at or beyond `radius`.
    glm::vec2 Coordinates() const;

    void onEnable() override;
    void onFrame() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Describe<UIJoystick>& d);

private:
    // Moves the knob under the pointer (held within `radius`) and returns its offset.
    glm::vec2 moveKnob(glm::vec2 pixel);
    glm::vec2 knobOffset() const;
    void setDirection(glm::vec2 dir);
};

}  // namespace game
