/*
 * Puts a copy of the fighter's name in capitals; the entry keeps its own spelling.
 */
#include "game/core/FighterDisplayName.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string fighterDisplayName(const FighterEntry& fighter) {
    std::string shown = fighter.name;
    // toupper is undefined for negative char values.
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return shown;
}

}  // namespace game
