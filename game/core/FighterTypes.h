#pragma once
// The player's fighter: input, on-screen controls, movement and combat.
namespace game {

void registerFighterTypes();

}  // namespace game
