#pragma once
namespace game {
// Fighter records, bootstrap and spawn.
void registerCoreTypes();
}  // namespace game
