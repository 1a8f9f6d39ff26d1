/*
 * Runs the wave brawl's interface: health bar, wave label, pause panel and failure screen. Health
 * events move the bar and, when the player reaches zero, schedule ShowFailure; the wave label is
 * polled from EnemyWaveSystem in onFrame. Pausing works through the time scale, so the ways out of
 * a pause go through restoreTime.
 */
#include "game/flow/WaveModeFlow.h"

#include <algorithm>

#include "game/core/GameSettings.h"
#include "game/flow/UIManager_agwrhone.h"
#include "game/opponents/EnemyWaveSystem.h"

namespace game {

// The screen manager must sit on this same object; without one the result is null and callers skip
// the screen change.
UIManager_agwrhone* WaveModeFlow::screens() { return component<UIManager_agwrhone>(); }

void WaveModeFlow::onStart() {
    // The callback holds this object's pointer, so the subscription must end in onDestroy.
    healthToken_ = Health_agwrhone::onHealthChange.subscribe(
        [this](float percentage, engine::Object* who) { onHealthChanged(percentage, who); });
    if (pausePanel) pausePanel->setActive(false);
    if (auto* s = screens()) s->ShowMenu("HUD");
}

void WaveModeFlow::onDestroy() {
    // A zero token means no subscription, as when onStart has not run.
    if (healthToken_) Health_agwrhone::onHealthChange.unsubscribe(healthToken_);
    healthToken_ = 0;
    // Leaving the brawl while paused must not leave the next scene frozen.
    if (paused_) restoreTime();
}

void WaveModeFlow::onFrame() {
    const auto* waves = world().find<EnemyWaveSystem>();
    if (!waves || !waveLabel) return;
    const int count = static_cast<int>(waves->EnemyWaves.size());
    // currentWave counts from 0, so index 1 of 3 reads "WAVE 2 / 3", and an index of 3 is held at
    // 3. The inner max keeps the clamp's upper bound from dropping below 1 when there are no
    // waves.
    const int current = std::clamp(waves->currentWave + 1, 1, std::max(count, 1));
    // The text changes a few times a brawl: only then is it written.
    if (current == shownWave_ && count == shownWaves_) return;
    shownWave_ = current;
    shownWaves_ = count;
    waveLabel->text = "WAVE " + std::to_string(current) + " / " + std::to_string(count);
}

void WaveModeFlow::onHealthChanged(float percentage, engine::Object* who) {
    if (!who || who->tag() != "Player") return;
    if (healthBar) healthBar->setValue(percentage);
    // Several events may report zero health; the pending flag lets only the first schedule the
    // failure.
    if (percentage != 0.f || failurePending_ || failureShown_) return;
    failurePending_ = true;
    callLater("ShowFailure", failureDelay);
}

void WaveModeFlow::ShowFailure() {
    const auto* waves = world().find<EnemyWaveSystem>();
    // The last wave may be completed during the delay, and then the failure is dropped.
    if (failureShown_ || (waves && waves->allWavesCompleted())) return;
    failureShown_ = true;
    // The player can still pause while the failure is pending, so the clock must be released
    // before the screen appears.
    if (paused_) Resume();
    if (auto* s = screens()) s->ShowMenu("GameOver");
}

void WaveModeFlow::Pause() {
    if (paused_ || failureShown_) return;
    paused_ = true;
    time().setScale(0.f);
    if (pausePanel) pausePanel->setActive(true);
}

// Goes back to the speed in GameSettings, not simply to 1: with a timeScale of 0.8 the brawl
// resumes at 0.8.
void WaveModeFlow::restoreTime() {
    const auto settings = GameSettings::load(world());
    time().setScale(settings ? settings->timeScale : 1.f);
}

void WaveModeFlow::Resume() {
    if (!paused_) return;
    paused_ = false;
    restoreTime();
    if (pausePanel) pausePanel->setActive(false);
}

void WaveModeFlow::leaveFor(const std::string& scene) {
    // Clears the pause before the load, which also leaves onDestroy no time to restore.
    Resume();
    world().loadScene(scene);
    // The screen manager keeps its object across scene loads; this interface belongs to the
    // brawl, and the brawl loaded again brings its own.
    world().destroy(object());
}

void WaveModeFlow::Restart() { leaveFor(world().activeSceneName()); }

void WaveModeFlow::Home() { leaveFor(homeScene); }

void WaveModeFlow::describe(engine::Describe<WaveModeFlow>& d) {
    // ShowFailure is scheduled by name through callLater, so the name here and the string in
    // onHealthChanged must match.
    d.field("healthBar", &WaveModeFlow::healthBar)
        .field("waveLabel", &WaveModeFlow::waveLabel)
        .field("pausePanel", &WaveModeFlow::pausePanel)
        .field("failureDelay", &WaveModeFlow::failureDelay)
        .field("homeScene", &WaveModeFlow::homeScene)
        .method("Pause", &WaveModeFlow::Pause)
        .method("Resume", &WaveModeFlow::Resume)
        .method("Restart", &WaveModeFlow::Restart)
        .method("Home", &WaveModeFlow::Home)
        .method("ShowFailure", &WaveModeFlow::ShowFailure);
}

}  // namespace game
