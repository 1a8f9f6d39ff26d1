/*
 * Drives a bar's slider and the round banners from health events and a chain of delayed calls made
 * by name. WakeUp shows the round banner, Destroy1 replaces it with the fight banner 2 s later,
 * and Destroy2 clears that after another 2 s. A knock-out schedules the win or lose banner and
 * then Round, which either asks the screen manager for a result or starts the banners again. Each
 * bar keeps its own counters and runs this chain itself.
 */
#include "game/flow/HealthBar.h"

#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/WorldObjects.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/InputManager.h"
#include "game/opponents/EnemyActions.h"

namespace game {

namespace {
void show(const engine::ObjectRef& o, bool visible) {
    if (o) o->setActive(visible);
}
}  // namespace

void HealthBar::onCreate() { WakeUp(); }

void HealthBar::onStart() {
    // The opponent's bar stays hidden until the opponent's health first changes.
    if (HpSlider) HpSlider->object().setActive(isPlayer);
}

void HealthBar::onEnable() {
    // The event is static and carries changes of all fighters, so UpdateHealth sorts them by tag.
    subscription_ = Health_agwrhone::onHealthChange.subscribe(
        [self = engine::Ref<HealthBar>(this)](float percentage, engine::Object* go) {
            if (self) self->UpdateHealth(percentage, go);
        });
}

void HealthBar::onDisable() {
    // Zero marks "not subscribed", which makes a repeated disable harmless.
    if (subscription_ != 0) Health_agwrhone::onHealthChange.unsubscribe(subscription_);
    subscription_ = 0;
}

// Each waking bar overwrites the shared instance. Reload comes back through here too, so the
// instance can change during a fight.
void HealthBar::WakeUp() {
    instance = this;
    RoundText();
}

void HealthBar::RoundText() {
    showRoundBanner();
    callLater("Destroy1", kBannerTime);
}

// ForRound values above 2 show no round banner, though the fight banner still follows.
void HealthBar::showRoundBanner() {
    if (ForRound == 0) show(Rounds, true);
    else if (ForRound == 1) show(Round2, true);
    else if (ForRound == 2) show(Round3, true);
}

// Hides all three round banners, so it need not know which one was shown.
void HealthBar::Destroy1() {
    show(Rounds, false);
    show(Round2, false);
    show(Round3, false);
    show(Fight, true);
    callLater("Destroy2", kBannerTime);
}

// Shared end of the fight, win and lose banners; a call left over from one of them also hides the
// others.
void HealthBar::Destroy2() {
    show(lose, false);
    show(win, false);
    show(Fight, false);
}

void HealthBar::HideOnDestroy() {
    if (HpSlider) HpSlider->object().setActive(false);
    if (nameField) nameField->text.clear();
}

void HealthBar::WIN() {
    show(win, true);
    callLater("Destroy2", kBannerTime);
}

void HealthBar::LOSE() {
    show(lose, true);
    callLater("Destroy2", kBannerTime);
}

void HealthBar::UpdateHealth(float percentage, engine::Object* GO) {
    if (!GO) return;
    // An exact comparison: a tiny remainder such as 0.001 is not a knock-out.
    const bool knockOut = percentage == 0.f;
    if (isPlayer && GO->hasTag("Player")) {
        if (HpSlider) HpSlider->setValue(percentage);
    }
    if (!isPlayer && GO->hasTag("Enemy")) {
        if (HpSlider) {
            // Reveals the bar that onStart hid.
            HpSlider->object().setActive(true);
            HpSlider->setValue(percentage);
        }
        if (nameField)
            if (auto* opponent = GO->component<EnemyActions>()) nameField->text = opponent->enemyName;
        if (knockOut) callLater("HideOnDestroy", kBannerTime);
    }
    // From here on isPlayer no longer matters: both bars count the knock-out of either fighter.
    if (!knockOut) return;
    if (GO->hasTag("Enemy")) countKnockOut(RoundcounterEnemy, "EnemyRound", "WIN");
    else if (GO->hasTag("Player")) countKnockOut(RoundcounterPlayer, "playerRound", "LOSE");
    ++ForRound;
    // The result banner appears after 2 s and is hidden after 4 s, so it is gone before Round runs
    // at 5 s.
    callLater("Round", kResultDelay);
}

void HealthBar::countKnockOut(int& counter, const char* logText, const char* banner) {
    ++counter;
    engine::Log::info(logText + std::to_string(counter));
    writeCounters();
    // Only the first knock-out schedules the banner; further hits on a downed fighter raise the
    // count without showing it again.
    if (counter == 1) callLater(banner, kBannerTime);
}

void HealthBar::writeCounters() {
    if (Opponent) Opponent->text = std::to_string(RoundcounterEnemy);
    if (player) player->text = std::to_string(RoundcounterPlayer);
}

// The enemy's counter is tested first, so if both fighters have been knocked out the player gets
// "LevelComplete".
void HealthBar::Round() {
    if (ForRound > 5) {
        engine::Log::info("F3");
        Reload();
        return;
    }
    // A fighter hit again while already down is counted again; it was still knocked out,
    // so any count decides the match rather than only a count of exactly one.
    if (RoundcounterEnemy >= 1) showResult("LevelComplete", "P");
    else if (RoundcounterPlayer >= 1) showResult("GameOver", "E");
    else {
        Reload();
        engine::Log::info("F");
        engine::Log::info("RoundcounterEnemy " + std::to_string(RoundcounterEnemy));
        engine::Log::info("RoundcounterPlayer " + std::to_string(RoundcounterPlayer));
    }
}

void HealthBar::showResult(const char* screen, const char* logText) {
    if (auto* screens = objects().find<IScreenManager>()) screens->ShowMenu(screen, true);
    // The counters are cleared whether or not a screen manager was found, and the labels are
    // rewritten to show 0.
    RoundcounterEnemy = 0;
    RoundcounterPlayer = 0;
    ForRound = 0;
    writeCounters();
    engine::Log::info(logText);
}

// Restarts only the banner sequence, one second later; no scene is loaded and no counter is reset.
void HealthBar::Reload() { callLater("WakeUp", 1.f); }

// Every method that callLater names in this class must be listed here under the same string.
void HealthBar::describe(engine::Describe<HealthBar>& d) {
    d.field("nameField", &HealthBar::nameField)
        .field("Rounds", &HealthBar::Rounds)
        .field("Round2", &HealthBar::Round2)
        .field("Round3", &HealthBar::Round3)
        .field("player", &HealthBar::player)
        .field("Opponent", &HealthBar::Opponent)
        .field("Fight", &HealthBar::Fight)
        .field("win", &HealthBar::win)
        .field("lose", &HealthBar::lose)
        .field("HpSlider", &HealthBar::HpSlider)
        .field("isPlayer", &HealthBar::isPlayer)
        .field("RoundcounterEnemy", &HealthBar::RoundcounterEnemy)
        .field("RoundcounterPlayer", &HealthBar::RoundcounterPlayer)
        .field("ForRound", &HealthBar::ForRound)
        .method("RoundText", &HealthBar::RoundText)
        .method("OppName", &HealthBar::OppName)
        .method("WakeUp", &HealthBar::WakeUp)
        .method("Destroy1", &HealthBar::Destroy1)
        .method("Destroy2", &HealthBar::Destroy2)
        .method("HideOnDestroy", &HealthBar::HideOnDestroy)
        .method("WIN", &HealthBar::WIN)
        .method("LOSE", &HealthBar::LOSE)
        .method("Round", &HealthBar::Round)
        .method("Reload", &HealthBar::Reload);
}

}  // namespace game
