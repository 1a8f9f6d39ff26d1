#pragma once

namespace game {
// The character selection's cards and stands made from the fighter list.
void registerRosterCardTypes();
}  // namespace game
