#pragma once
// Splits a level's opponents into waves: later waves wait inactive, the fallen are counted
// off, a cleared wave's area opens the way on (its box becomes a trigger that starts the next
// wave when the player walks in), and the last wave cleared ends the level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/opponents/EnemyWave.h"

namespace game {

class EnemyWaveSystem : public engine::Component {
public:
    int MaxAttackers = 3;
    std::vector<EnemyWave> EnemyWaves;
    int currentWave = 0;
    bool activateSlowMotionOnLastHit = false;
    float effectDuration = 0.f;
    bool loadNewLevel = false;
    std::string levelName;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }
    void onStart() override;

    void StartNewWave();
    void onUnitDestroy(engine::Object* g);
    void UpdateAreaColliders();
    bool allWavesCompleted() const;
    void SetEnemyTactics();
    engine::Sequence LevelComplete();

    static void describe(engine::Describe<EnemyWaveSystem>& d);

private:
    engine::Event<engine::Object*>::Token listening_ = 0;
};

}  // namespace game
