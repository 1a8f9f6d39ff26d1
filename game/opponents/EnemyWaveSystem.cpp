/*
 * Runs a scene as a series of waves. All wave opponents are switched off at creation, and the
 * first wave is switched on at start. Each destroy event takes an opponent off the current wave's
 * list; when that list is empty the counter advances and the next area opens. The next opponents
 * stay inactive until StartNewWave is called, for which the cleared area gets a trigger that
 * refers back to this system. When every list is empty, LevelComplete ends the level.
 */
#include "game/opponents/EnemyWaveSystem.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "engine/render/Camera.h"
#include "game/core/IScreenManager.h"
#include "game/opponents/AreaColliderTrigger.h"
#include "game/opponents/CamSlowMotionDelay_agwrhone.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/EnemyActions.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/HandPointer.h"

namespace game {

void EnemyWaveSystem::onCreate() {
    if (!enabled()) return;
    for (EnemyWave& wave : EnemyWaves) {
        // A wave counts as complete only when its list is empty, and a dead reference would never
        // be matched by a destroy event, so it would hold the wave open.
        std::erase_if(wave.EnemyList, [](const engine::ObjectRef& e) { return !e; });
        for (const auto& enemy : wave.EnemyList) enemy->setActive(false);
    }
}

void EnemyWaveSystem::onEnable() {
    // Zero means not subscribed, so enabling twice does not count each death twice.
    if (listening_ == 0)
        listening_ = EnemyActions::OnUnitDestroy.subscribe([this](engine::Object* g) { onUnitDestroy(g); });
}

void EnemyWaveSystem::onDisable() {
    // The event is static and its handler captures this object, so the handler must not stay
    // subscribed after the system is gone.
    if (listening_ != 0) EnemyActions::OnUnitDestroy.unsubscribe(listening_);
    listening_ = 0;
}

// The order matters: UpdateAreaColliders shows the hand pointer and StartNewWave hides it, so the
// first wave begins without it.
void EnemyWaveSystem::onStart() {
    currentWave = 0;
    UpdateAreaColliders();
    StartNewWave();
}

void EnemyWaveSystem::StartNewWave() {
    if (auto* hand = objects().find<HandPointer>()) hand->DeActivateHandPointer();
    if (currentWave >= 0 && currentWave < static_cast<int>(EnemyWaves.size()))
        for (const auto& enemy : EnemyWaves[static_cast<std::size_t>(currentWave)].EnemyList)
            if (enemy) enemy->setActive(true);
    // Opponents join the registry only when they start, so the tactics are dealt a moment after
    // activation, once the new ones can be counted.
    callLater("SetEnemyTactics", 0.1f);
}

// Expects currentWave to be advanced already. After the first wave it is 1: box 0 becomes a
// trigger that can be walked through, and box 1 is activated and bounds the camera. At 0 there is
// no previous box to open.
void EnemyWaveSystem::UpdateAreaColliders() {
    const int count = static_cast<int>(EnemyWaves.size());
    if (currentWave > 0 && currentWave - 1 < count) {
        if (engine::BoxCollider* previous = EnemyWaves[static_cast<std::size_t>(currentWave - 1)].AreaCollider.get()) {
            previous->setEnabled(true);
            previous->isTrigger = true;
            auto& trigger = previous->object().addComponent<AreaColliderTrigger>();
            trigger.EnemyWaveSystem = this;
        }
    }
    engine::BoxCollider* area = nullptr;
    if (currentWave >= 0 && currentWave < count) area = EnemyWaves[static_cast<std::size_t>(currentWave)].AreaCollider.get();
    if (area) area->object().setActive(true);
    if (auto* camera = objects().find<CameraFollow>()) camera->CurrentAreaCollider = area;
    if (auto* hand = objects().find<HandPointer>()) hand->ActivateHandPointer();
}

// With two opponents in wave 0, the first death returns at the completeness test and the second
// raises currentWave to 1. The range check also covers a scene without waves, where
// allWavesCompleted would be true at once.
void EnemyWaveSystem::onUnitDestroy(engine::Object* g) {
    if (currentWave >= static_cast<int>(EnemyWaves.size()) || currentWave < 0) return;
    EnemyWave& wave = EnemyWaves[static_cast<std::size_t>(currentWave)];
    wave.RemoveEnemyFromWave(g);
    if (!wave.waveComplete()) return;
    ++currentWave;
    if (allWavesCompleted()) startSequence(LevelComplete(), "LevelComplete");
    else UpdateAreaColliders();
}

bool EnemyWaveSystem::allWavesCompleted() const {
    return std::all_of(EnemyWaves.begin(), EnemyWaves.end(), [](const EnemyWave& w) { return w.waveComplete(); });
}

void EnemyWaveSystem::SetEnemyTactics() { EnemyManager::SetEnemyTactics(); }

// The waits run one after another: effectDuration if the slow motion plays, one second, then two
// for the fade if there is a screen manager. The players are destroyed only after that, so they do
// not vanish in view during a fade. Then either the menu is shown or the named level is loaded; an
// empty levelName loads nothing.
engine::Sequence EnemyWaveSystem::LevelComplete() {
    if (activateSlowMotionOnLastHit) {
        engine::Camera* camera = engine::Camera::main(world());
        if (auto* slowMotion = camera ? camera->object().component<CamSlowMotionDelay_agwrhone>() : nullptr) {
            slowMotion->StartSlowMotionDelay(effectDuration);
            co_await engine::seconds(effectDuration);
        }
    }
    co_await engine::seconds(1.0);
    if (auto* screens = objects().find<IScreenManager>()) {
        screens->FadeOut(2.0f);
        co_await engine::seconds(2.0);
    }
    for (engine::Object* player : objects().findAllWithTag("Player")) objects().destroy(*player);
    if (!loadNewLevel) {
        // Found again: the manager may have gone during the fade.
        if (auto* screens = objects().find<IScreenManager>()) screens->ShowMenu("LevelComplete", true);
    } else if (!levelName.empty()) {
        scenes().loadScene(levelName);
    }
}

void EnemyWaveSystem::describe(engine::Describe<EnemyWaveSystem>& d) {
    d.field("MaxAttackers", &EnemyWaveSystem::MaxAttackers)
        .field("EnemyWaves", &EnemyWaveSystem::EnemyWaves)
        .field("currentWave", &EnemyWaveSystem::currentWave)
        .field("activateSlowMotionOnLastHit", &EnemyWaveSystem::activateSlowMotionOnLastHit)
        .field("effectDuration", &EnemyWaveSystem::effectDuration)
        .field("loadNewLevel", &EnemyWaveSystem::loadNewLevel)
        .field("levelName", &EnemyWaveSystem::levelName)
        .method("StartNewWave", &EnemyWaveSystem::StartNewWave)
        .method("UpdateAreaColliders", &EnemyWaveSystem::UpdateAreaColliders)
        .method("SetEnemyTactics", &EnemyWaveSystem::SetEnemyTactics);
}

}  // namespace game
