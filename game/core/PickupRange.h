#pragma once
// The range test both weapon pickups run after animation: a fighter that comes within
// `pickUpRange` is sent "ItemInRange" with the pickup, and once it is farther away again the
// fighter told last is sent "ItemOutOfRange". `playerInRange` remembers who was told.
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

namespace game {

// True when `fighter` was just told that it is in range (a pickup tells one fighter at a time).
bool updatePickupRange(engine::Object& pickup, engine::Object& fighter, float pickUpRange,
                       engine::ObjectRef& playerInRange);

}  // namespace game
