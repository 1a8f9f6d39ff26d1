#pragma once
// Registers the opponents' and the fight camera's components with the reflection registry.
namespace game {
void registerOpponentTypes();
}
