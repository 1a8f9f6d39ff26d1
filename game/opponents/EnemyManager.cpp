/*
 * Keeps the static list of opponents and derives from it a snapshot of those whose objects are
 * active. Group operations rebuild that snapshot first, then reach each opponent through its
 * EnemyAI. Position in the list decides the tactic, so removing an entry moves later ones up and
 * the tactics are dealt again. setAgressive is the exception: it works on the snapshot as last
 * built.
 */
#include "game/opponents/EnemyManager.h"

#include <algorithm>

#include "engine/core/WorldObjects.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyWaveSystem.h"

namespace game {

namespace {
EnemyAI* aiOf(const engine::ObjectRef& enemy) { return enemy ? enemy->component<EnemyAI>() : nullptr; }

// Inactive opponents are not in the snapshot, so their enableAI keeps its value.
void setEnableAI(bool on) {
    EnemyManager::getActiveEnemies();
    for (const auto& enemy : EnemyManager::activeEnemies)
        if (EnemyAI* ai = aiOf(enemy)) ai->enableAI = on;
}
}  // namespace

void EnemyManager::registerEnemy(engine::Object& enemy) {
    std::erase_if(enemyList, [](const engine::ObjectRef& e) { return !e; });
    enemyList.push_back(enemy.ref());
}

void EnemyManager::getActiveEnemies() {
    activeEnemies.clear();
    for (const auto& enemy : enemyList)
        if (enemy && enemy->activeSelf()) activeEnemies.push_back(enemy);
}

void EnemyManager::RemoveEnemyFromList(engine::Object* g) {
    const auto it = std::find_if(enemyList.begin(), enemyList.end(), [g](const engine::ObjectRef& e) { return e == g; });
    if (it != enemyList.end()) enemyList.erase(it);
    SetEnemyTactics();
}

// With a limit of 3 and five active opponents, indices 0 to 2 engage and 3 and 4 hold at medium
// distance. An active object without an EnemyAI still uses up an index.
void EnemyManager::SetEnemyTactics() {
    getActiveEnemies();
    const int attackers = MaxEnemyAttacking();
    for (std::size_t i = 0; i < activeEnemies.size(); ++i)
        if (EnemyAI* ai = aiOf(activeEnemies[i]))
            ai->SetEnemyTactic(static_cast<int>(i) < attackers ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE);
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
    getActiveEnemies();
    for (const auto& enemy : activeEnemies)
        if (EnemyAI* ai = aiOf(enemy)) ai->SetEnemyTactic(tactic);
}

void EnemyManager::EnableAllEnemyAIs() { setEnableAI(true); }

void EnemyManager::DisableAllEnemyAIs() { setEnableAI(false); }

// Disabling must come before clearing, because it finds the opponents through enemyList.
void EnemyManager::PlayerHasDied() {
    DisableAllEnemyAIs();
    enemyList.clear();
}

// Asks only the world of the first entry that still exists; an empty list gives the default.
int EnemyManager::MaxEnemyAttacking() {
    // The registry is static; the scene it serves is the one its opponents live in.
    for (const auto& enemy : enemyList)
        if (enemy) {
            if (auto* waves = engine::objectsOf(enemy->world()).find<EnemyWaveSystem>()) return waves->MaxAttackers;
            break;
        }
    return kDefaultMaxAttackers;
}

// Trades places instead of adding an attacker: if A, B and C engage and D is struck, D engages and
// A, the first other in the snapshot, falls back.
void EnemyManager::setAgressive(engine::Object* enemy) {
    if (EnemyAI* ai = enemy ? enemy->component<EnemyAI>() : nullptr) ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
    for (const auto& other : activeEnemies)
        if (other && other != enemy) {
            if (EnemyAI* ai = aiOf(other)) ai->SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
            break;
        }
}

}  // namespace game
