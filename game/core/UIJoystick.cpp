#include "game/core/UIJoystick.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"

namespace game {

void UIJoystick::describe(engine::Describe<UIJoystick>& d) {
    d.field("handle", &UIJoystick::handle)
        .field("radius", &UIJoystick::radius)
        .field("autoReturnSpeed", &UIJoystick::autoReturnSpeed)
        .field("returnToStartPos", &UIJoystick::returnToStartPos)
        .field("parentRect", &UIJoystick::parentRect)
        .field("inputmanager", &UIJoystick::inputmanager);
}

void UIJoystick::onEnable() { inputmanager = objects().find<InputManager>(); }

glm::vec2 UIJoystick::knobOffset() const { return handle ? handle->position : glm::vec2(0.f); }

glm::vec2 UIJoystick::moveKnob(glm::vec2 pixel) {
    glm::vec2 offset(0.f);
    if (auto* knob = handle.get()) {
        knob->movePivotTo(pixel);
        offset = knob->position;
    } else if (auto* area = parentRect.get()) {
        offset = area->screenToLocal(pixel);
    }
    if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
    if (auto* knob = handle.get()) knob->position = offset;
    return offset;
}

void UIJoystick::setDirection(glm::vec2 dir) {
    // The fight UI outlives a restart of the scene, and with it the input manager it found:
    // look again for the new one rather than steer nothing.
    if (!inputmanager) inputmanager = objects().find<InputManager>();
    if (auto* input = inputmanager.get()) input->dir = dir;
}

void UIJoystick::onPointerDown(const engine::PointerEvent& e) {
    returnToStartPos = false;
    setDirection(InputManager::normalisedOrZero(moveKnob(e.position)));
}

void UIJoystick::onPointerDrag(const engine::PointerEvent& e) {
    setDirection(InputManager::normalisedOrZero(moveKnob(e.position)));
}

void UIJoystick::onPointerUp(const engine::PointerEvent&) {
    returnToStartPos = true;
    // The fighter stops on release, in this very frame, whichever of the stick and the input
    // manager runs its frame first; the knob takes its time to glide back.
    setDirection(glm::vec2(0.f));
}

void UIJoystick::onFrame() {
    if (!returnToStartPos) return;
    auto* knob = handle.get();
    const glm::vec2 position = knobOffset();
    if (!knob || glm::length(position) <= std::numeric_limits<float>::denorm_min()) {
        returnToStartPos = false;
        return;
    }
    knob->position = position - position * autoReturnSpeed * time().delta();
    setDirection(glm::vec2(0.f));
}

glm::vec2 UIJoystick::Coordinates() const {
    const glm::vec2 position = knobOffset();
    if (radius <= 0.f) return glm::vec2(0.f);
    if (glm::length(position) >= radius) return glm::normalize(position);
    return position / radius;
}

}  // namespace game
