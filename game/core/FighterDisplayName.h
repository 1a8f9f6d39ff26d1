#pragma once
// A fighter's name as every screen shows it: the selection's cards, the swap panel and the
// fight HUD all print it the same way, in capitals.
#include <string>

#include "game/core/FighterFile.h"

namespace game {

std::string fighterDisplayName(const FighterEntry& fighter);

}  // namespace game
