#include "game/flow/ModeFlow.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "game/core/GameSettings.h"
#include "game/flow/UIManager_agwrhone.h"
#include "game/opponents/EnemyWaveSystem.h"

namespace game {

UIManager_agwrhone* ModeFlow::screens() { return component<UIManager_agwrhone>(); }

void ModeFlow::onStart() {
    healthToken_ = Health_agwrhone::onHealthChange.subscribe(
        [this](float percentage, engine::Object* who) { onHealthChanged(percentage, who); });
    if (pausePanel) pausePanel->setActive(false);
    if (auto* s = screens(); s && !startScreen.empty()) s->ShowMenu(startScreen);
}

void ModeFlow::onDestroy() {
    if (healthToken_) Health_agwrhone::onHealthChange.unsubscribe(healthToken_);
    healthToken_ = 0;
    // Leaving the mode while paused must not leave the next scene frozen.
    if (paused_) restoreTime();
}

void ModeFlow::onFrame() {
    // No label, no search: the gym has no waves. The brawl's wave system is found once.
    if (!waveLabel) return;
    if (!waves_) waves_ = objects().find<EnemyWaveSystem>();
    const EnemyWaveSystem* waves = waves_.get();
    if (!waves) return;
    const int count = static_cast<int>(waves->EnemyWaves.size());
    const int current = std::clamp(waves->currentWave + 1, 1, std::max(count, 1));
    // The text changes a few times a brawl: only then is it written.
    if (current == shownWave_ && count == shownWaves_) return;
    shownWave_ = current;
    shownWaves_ = count;
    waveLabel->text = "WAVE " + std::to_string(current) + " / " + std::to_string(count);
}

void ModeFlow::onHealthChanged(float percentage, engine::Object* who) {
    if (!who || who->tag() != "Player") return;
    if (healthBar) healthBar->setValue(percentage);
    if (percentage != 0.f || failurePending_ || failureShown_) return;
    failurePending_ = true;
    callLater("ShowFailure", failureDelay);
}

void ModeFlow::ShowFailure() {
    const auto* waves = objects().find<EnemyWaveSystem>();
    if (failureShown_ || (waves && waves->allWavesCompleted())) return;
    failureShown_ = true;
    if (paused_) Resume();
    if (auto* s = screens()) s->ShowMenu("GameOver");
}

void ModeFlow::Pause() {
    if (paused_ || failureShown_) return;
    paused_ = true;
    time().setScale(0.f);
    if (pausePanel) pausePanel->setActive(true);
}

void ModeFlow::restoreTime() {
    const auto settings = GameSettings::load(resources());
    time().setScale(settings ? settings->timeScale : 1.f);
}

void ModeFlow::Resume() {
    if (!paused_) return;
    paused_ = false;
    restoreTime();
    if (pausePanel) pausePanel->setActive(false);
}

void ModeFlow::leaveFor(const std::string& scene) {
    Resume();
    scenes().loadScene(scene);
    // The screen manager keeps its object across scene loads; this interface belongs to the
    // mode, and the mode loaded again brings its own.
    objects().destroy(object());
}

void ModeFlow::Restart() { leaveFor(scenes().activeSceneName()); }

void ModeFlow::Home() { leaveFor(homeScene); }

void ModeFlow::describe(engine::Describe<ModeFlow>& d) {
    d.field("healthBar", &ModeFlow::healthBar)
        .field("waveLabel", &ModeFlow::waveLabel)
        .field("pausePanel", &ModeFlow::pausePanel)
        .field("failureDelay", &ModeFlow::failureDelay)
        .field("homeScene", &ModeFlow::homeScene)
        .field("startScreen", &ModeFlow::startScreen)
        .method("Pause", &ModeFlow::Pause)
        .method("Resume", &ModeFlow::Resume)
        .method("Restart", &ModeFlow::Restart)
        .method("Home", &ModeFlow::Home)
        .method("ShowFailure", &ModeFlow::ShowFailure);
}

}  // namespace game
