#pragma once
// The registry of the opponents in play, for the whole run of the app: every opponent joins
// when it starts and leaves when it dies. Through it the pause, the resume and the player's
// death freeze or release all opponents at once, and it deals out the tactics so that only a
// limited number press the attack while the others hang back.
#include <vector>

#include "engine/core/Handle.h"
#include "game/opponents/EnemyTactic.h"

namespace engine {
class Object;
}

namespace game {

class EnemyManager {
public:
    EnemyManager() = delete;

    static inline std::vector<engine::ObjectRef> enemyList;               // created and not yet dead
    static inline std::vector<engine::ObjectRef> enemiesAttackingPlayer;  // kept for content; unused
    static inline std::vector<engine::ObjectRef> activeEnemies;           // rebuilt by getActiveEnemies

    // Attackers at once when the scene has no wave system.
    static constexpr int kDefaultMaxAttackers = 3;

    // Adds an opponent. Entries whose object no longer exists (an opponent of an earlier
    // scene left behind by a restart) are dropped first, so that they take no depth slot.
    static void registerEnemy(engine::Object& enemy);
    static void getActiveEnemies();
    static void RemoveEnemyFromList(engine::Object* g);
    static void SetEnemyTactics();
    static void ForceEnemyTactic(ENEMYTACTIC tactic);
    static void EnableAllEnemyAIs();
    static void DisableAllEnemyAIs();
    static void PlayerHasDied();
    static int MaxEnemyAttacking();
    static void setAgressive(engine::Object* enemy);
};

}  // namespace game
