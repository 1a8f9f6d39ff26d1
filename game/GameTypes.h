#pragma once
// Registers every component and record type of the game with the reflection registry.
namespace game {
void registerGameTypes();
}
