/*
 * Turns input axes into a velocity each frame and hands the resulting step to the character
 * controller found at start; without one, nothing moves.
 */
#include "game/decor/Move.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace game {

void Move::onStart() { character = component<engine::CharacterController>(); }

void Move::onFrame() {
    if (!character) return;
    // With no input system the axes keep their last values.
    if (const auto* input = services().get<engine::InputSystem>()) {
        horizontalMovement = input->axis("Horizontal");
        verticalMovement = input->axis("Vertical");
    }
    destination = transform().rotation() * glm::vec3(horizontalMovement, 0.f, verticalMovement) * speed;
    // At gravity 300 and a 0.02 s frame this takes 6 off the vertical velocity.
    destination.y -= gravity * time().delta();
    character->move(destination * time().delta());
}

void Move::describe(engine::Describe<Move>& d) {
    d.field("speed", &Move::speed)
        .field("gravity", &Move::gravity)
        .field("horizontalMovement", &Move::horizontalMovement)
        .field("verticalMovement", &Move::verticalMovement)
        .field("destination", &Move::destination);
}

}  // namespace game
