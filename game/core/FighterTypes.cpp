/*
 * Enters the input, movement and combat classes in the engine's global type registry with a single
 * call; a new class of this group needs its own line here.
 */
#include "game/core/FighterTypes.h"

#include "game/core/InputManager.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerMovement.h"
#include "game/core/UIButtonold.h"
#include "game/core/UIJoystick.h"

namespace game {

void registerFighterTypes() {
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, InputManager);
    ENGINE_REGISTER(types, UIJoystick);
    ENGINE_REGISTER(types, UIButtonold);
    ENGINE_REGISTER(types, PlayerMovement);
    ENGINE_REGISTER(types, PlayerCombat);
}

}  // namespace game
