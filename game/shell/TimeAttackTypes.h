#pragma once

namespace game {

// The Time Attack screens and fights, and the back key of the menus.
void registerTimeAttackTypes();

}  // namespace game
