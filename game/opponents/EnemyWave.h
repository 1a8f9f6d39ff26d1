#pragma once
// One wave of a wave scene: its opponents and the box that bounds its area.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"

namespace game {

struct EnemyWave {
    static constexpr const char* kRecordName = "EnemyWave";

    std::string WaveName = "Wave";
    // Activated when the wave starts (the camera stops at it); a trigger once the wave is cleared.
    engine::Ref<engine::BoxCollider> AreaCollider;
    std::vector<engine::ObjectRef> EnemyList;  // entries leave as they die

    bool waveComplete() const { return EnemyList.empty(); }
    // True when g was in the list and has been taken off it.
    bool RemoveEnemyFromWave(const engine::Object* g);

    static void describe(engine::Describe<EnemyWave>& d);
};

}  // namespace game
