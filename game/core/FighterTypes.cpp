#include "game/core/FighterTypes.h"

#include "game/core/InputManager.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerMovement.h"
#include "game/core/UIButtonold.h"
#include "game/core/UIJoystick.h"

namespace game {

void registerFighterTypes() {
    auto& types = engine::TypeRegistry::global();
    types.add<InputManager>("InputManager");
    types.add<UIJoystick>("UIJoystick");
    types.add<UIButtonold>("UIButtonold");
    types.add<PlayerMovement>("PlayerMovement");
    types.add<PlayerCombat>("PlayerCombat");
}

}  // namespace game
