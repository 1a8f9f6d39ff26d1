#pragma once
// Look-ups of a fighter's logic components by their registered type name, so that the model
// side (animation bridge, pickups) does not depend on the classes of the player's combat or
// the opponent's AI.
#include <string_view>

#include "engine/core/World.h"

namespace game {

inline constexpr std::string_view kPlayerCombatType = "PlayerCombat";
inline constexpr std::string_view kEnemyAIType = "EnemyAI";
inline constexpr std::string_view kEnemyReadyMethod = "Ready";

// The first live component on `object` whose registered type is `typeName`.
engine::Component* findComponentByTypeName(const engine::Object& object, std::string_view typeName);

}  // namespace game
