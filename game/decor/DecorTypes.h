#pragma once
// Registers the scene decoration components with the reflection registry.
namespace game {
void registerDecorTypes();
}
