/*
 * Answers the fighting core's questions straight from EnemyManager's lists and the opponents' own
 * components, keeping no state of its own.
 */
#include "game/opponents/OpponentRegistry.h"

#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyManager.h"

namespace game {

std::vector<engine::Object*> OpponentRegistry::activeOpponents() {
    std::vector<engine::Object*> out;
    out.reserve(EnemyManager::activeEnemies.size());
    for (const auto& enemy : EnemyManager::activeEnemies)
        if (enemy && enemy->activeSelf()) out.push_back(enemy.get());
    // The pointers are raw and the vector is a snapshot, so use it at once rather than storing it.
    return out;
}

UNITSTATE OpponentRegistry::opponentState(const engine::Object& opponent) const {
    const auto* actions = opponent.component<EnemyActions>();
    // An object without EnemyActions counts as idle.
    return actions ? actions->enemyState : UNITSTATE::IDLE;
}

void OpponentRegistry::PlayerHasDied() { EnemyManager::PlayerHasDied(); }

OpponentRegistry& OpponentRegistry::shared() {
    static OpponentRegistry registry;
    return registry;
}

}  // namespace game
