/*
 * Switches the player's movement and the opponent's AI off at the start and back on through a
 * delayed call.
 */
#include "game/opponents/PlayersFight_EG12.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/core/PlayerMovement.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/Opponents_EG12.h"

namespace game {

// A fighter that does not exist yet is silently skipped, so both must be there when onStart runs.
// Releasing enables both components whatever their state before the hold.
void PlayersFight_EG12::hold(bool held) {
    if (PlayerSpawn_sh12::instance && PlayerSpawn_sh12::instance->player)
        if (auto* movement = PlayerSpawn_sh12::instance->player->component<PlayerMovement>()) movement->setEnabled(!held);
    if (Opponents_EG12::Opponent)
        if (auto* ai = Opponents_EG12::Opponent->component<EnemyAI>()) ai->setEnabled(!held);
}

void PlayersFight_EG12::onStart() {
    hold(true);
    // The string must match the method name given in describe.
    callLater("Players", kHoldSeconds);
    engine::Log::info("chala");
}

void PlayersFight_EG12::Players() {
    engine::Log::info("Hunchala");
    hold(false);
}

void PlayersFight_EG12::describe(engine::Describe<PlayersFight_EG12>& d) {
    d.method("Players", &PlayersFight_EG12::Players);
}

}  // namespace game
