#pragma once
// Registers every component and record type of the game with the reflection registry.
namespace game {
void registerGameTypes();
// The engine's own types and the game's: what a run of the game needs registered.
void registerEveryType();
}
