/*
 * Takes fallen opponents off a wave's list, whose emptiness marks the wave as complete, and
 * describes the wave's fields.
 */
#include "game/opponents/EnemyWave.h"

#include <algorithm>

#include "engine/core/Describe.h"

namespace game {

bool EnemyWave::RemoveEnemyFromWave(const engine::Object* g) {
    const auto it = std::find_if(EnemyList.begin(), EnemyList.end(), [g](const engine::ObjectRef& e) { return e.get() == g; });
    // A null g is refused, since it would match an entry whose object is gone.
    if (!g || it == EnemyList.end()) return false;
    EnemyList.erase(it);
    return true;
}

void EnemyWave::describe(engine::Describe<EnemyWave>& d) {
    d.field("WaveName", &EnemyWave::WaveName)
        .field("AreaCollider", &EnemyWave::AreaCollider)
        .field("EnemyList", &EnemyWave::EnemyList);
}

}  // namespace game
