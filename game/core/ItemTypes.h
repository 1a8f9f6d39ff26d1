#pragma once
// Registers the fighters' animation bridge and effects, and the arena's weapons, pickups,
// props and projectiles.
namespace game {

void registerItemTypes();

}  // namespace game
