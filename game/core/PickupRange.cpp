/*
 * Turns the distance between a pickup and a fighter into enter and leave messages, with
 * playerInRange as the state kept between calls.
 */
#include "game/core/PickupRange.h"

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace game {

bool updatePickupRange(engine::Object& pickup, engine::Object& fighter, float pickUpRange,
                       engine::ObjectRef& playerInRange) {
    const float distance = glm::distance(fighter.transform().position(), pickup.transform().position());
    // Both range tests are strict, so at exactly pickUpRange nothing changes either way.
    if (distance < pickUpRange && !playerInRange) {
        playerInRange = fighter.ref();
        fighter.sendMessage("ItemInRange", pickup.ref());
        return true;
    }
    if (distance > pickUpRange && playerInRange) {
        if (engine::Object* told = playerInRange.get()) told->sendMessage("ItemOutOfRange", pickup.ref());
        playerInRange = nullptr;
    }
    return false;
}

}  // namespace game
