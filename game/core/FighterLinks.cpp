/*
 * Finds a component by comparing type names exactly, skipping destroyed ones; null when none
 * matches.
 */
#include "game/core/FighterLinks.h"

namespace game {

engine::Component* findComponentByTypeName(const engine::Object& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (!c->isDestroyed() && c->type().name() == typeName) return c.get();
    return nullptr;
}

}  // namespace game
