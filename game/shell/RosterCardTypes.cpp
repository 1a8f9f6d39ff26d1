/*
 * Adds RosterCards to the global type registry, under which it can then be found.
 */
#include "game/shell/RosterCardTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/shell/RosterCards.h"

namespace game {

void registerRosterCardTypes() {
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, RosterCards);
}

}  // namespace game
