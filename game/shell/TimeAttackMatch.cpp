/*
 * Sets up one fight and reacts to its health events. Creation spawns the opponent, writes the
 * label and shows one arena; while enabled, the component listens to the health changes of all
 * fighters and tells them apart by tag. An enemy knock-out may open the next level, a player
 * knock-out just stops the clocks, and low player health may pause the fight for a refill offer.
 * The level number lives in StaticVariables and the free choices in FreeModeChoice, so both
 * outlast the scene.
 */
#include "game/shell/TimeAttackMatch.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/flow/TimeController.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/shell/FreeModeChoice.h"
#include "game/shell/Level_Selection_Script.h"
#include "game/shell/StaticVariables.h"

namespace game {

// MaxLevels may still be 0 when the scene is entered without a level choice; the clamp makes that
// level 1.
int TimeAttackMatch::currentLevel() {
    return std::clamp(StaticVariables::MaxLevels, 1, Level_Selection_Script::kLevelCount);
}

void TimeAttackMatch::onCreate() {
    // Level 3 takes opponent 2, as the list starts at 0; the free choice is already an index.
    spawnOpponent(levelMode ? currentLevel() - 1 : FreeModeChoice::opponent);
    if (levelLabel) levelLabel->text = levelMode ? "LEVEL " + std::to_string(currentLevel()) : "FREE FIGHT";
    const int arena = levelMode ? 0 : FreeModeChoice::arena;
    // Level mode always shows arena 0. An index outside the list hides every arena that is set.
    for (int i = 0; i < static_cast<int>(Arenas.size()); ++i)
        if (engine::Object* a = Arenas[static_cast<std::size_t>(i)].get()) a->setActive(i == arena);
}

void TimeAttackMatch::spawnOpponent(int index) {
    if (Opponents.empty()) {
        engine::Log::warning("TimeAttackMatch on '" + object().name() + "' has no opponent templates");
        return;
    }
    // An index past the end falls back to the last opponent, so with four templates level 7 fights
    // number 3.
    const int used = std::clamp(index, 0, static_cast<int>(Opponents.size()) - 1);
    const engine::TemplateRef& source = Opponents[static_cast<std::size_t>(used)];
    if (!source) return;
    engine::Object& created = objects().instantiate(*source.get());
    engine::Object* at = spawnPoint.get();
    created.transform().setPosition(at ? at->transform().position() : transform().position());
    // Recorded before the health bar is called, so the new opponent can already be reached from
    // OppName.
    Opponents_EG12::Opponent = created.ref();
    if (engine::Component* bar = objects().findByTypeName("HealthBar")) bar->invoke("OppName");
}

void TimeAttackMatch::onEnable() {
    // The callback holds a Ref and tests it rather than keeping a bare this pointer. The token is
    // kept for onDisable, where 0 means not subscribed.
    subscription_ = Health_agwrhone::onHealthChange.subscribe(
        [self = engine::Ref<TimeAttackMatch>(this)](float percentage, engine::Object* fighter) {
            if (self) self->onHealthChanged(percentage, fighter);
        });
}

void TimeAttackMatch::onDisable() {
    if (subscription_ != 0) Health_agwrhone::onHealthChange.unsubscribe(subscription_);
    subscription_ = 0;
}

void TimeAttackMatch::onHealthChanged(float percentage, engine::Object* fighter) {
    if (!fighter) return;
    const bool knockOut = percentage == 0.f;
    if (fighter->hasTag("Enemy") && knockOut) {
        // Won in time only while the clock could still run out.
        const bool inTime = !levelMode || (clock && clock->Time_Addi_Stopper);
        // inTime must be read before this call, because stopClocks clears the very flag it depends
        // on; the other way round no level win would count. For the same reason a second knock-out
        // event, or one after the player's own, unlocks nothing.
        stopClocks();
        if (levelMode && inTime) unlockNextLevel();
    } else if (fighter->hasTag("Player")) {
        if (knockOut) {
            // A knock-out is tested first, so a single blow from high health to 0 brings no refill
            // offer.
            stopClocks();
        } else if (!healthOffered && percentage < healthOfferBelow && dialogs) {
            // Set ahead of the dialog, so later health events in this fight cannot open the offer
            // again.
            healthOffered = true;
            dialogs->Dia_GetHealth();
            // The offer covers the controls: the fight waits for the answer.
            time().setScale(0.f);
        }
    }
}

// The result dialog comes a few seconds after the knock-out; the time must not run out in
// between.
void TimeAttackMatch::stopClocks() {
    if (clock) clock->Add_Play();
    TimeController::isGamePaused = true;
}

void TimeAttackMatch::unlockNextLevel() {
    auto* prefs = services().get<engine::PreferenceStore>();
    if (!prefs) return;
    if (currentLevel() == Level_Selection_Script::kLevelCount) {
        // Nothing comes after the last level: the victory says so instead of offering Next.
        if (engine::Object* next = nextButton.get()) next->setActive(false);
        if (victoryLine) victoryLine->text = "All ten levels beaten!";
    }
    // If openLevels gives 3, winning level 3 stores 4. Replaying level 2 with five open gives 3,
    // which is not above 5, so progress never goes backwards. The last level stays at kLevelCount.
    const int next = std::min(currentLevel() + 1, Level_Selection_Script::kLevelCount);
    const int open = Level_Selection_Script::openLevels(prefs->getInt(prefkeys::LevelToLoad));
    if (next > open) prefs->setInt(prefkeys::LevelToLoad, next);
    engine::Log::info("level " + std::to_string(currentLevel()) + " won with " +
                      MainScript::ToHourseMinutesSeconds(MainScript::targetTime) + " left");
}

// Adds a full MaxHp and lets time run again. The dialog and the time scale are restored even when
// no player is found, or the fight would stay frozen.
void TimeAttackMatch::GetHealth() {
    if (engine::Object* player = objects().findWithTag("Player"))
        if (auto* health = player->component<Health_agwrhone>()) health->AddHealth(health->MaxHp);
    if (dialogs) dialogs->GameResume();
    time().setScale(1.f);
}

void TimeAttackMatch::NextLevel() {
    if (levelMode) {
        // MainScript::onStart and currentLevel read this value after the reload, which is how the
        // next level gets its limit and opponent.
        StaticVariables::MaxLevels = std::min(currentLevel() + 1, Level_Selection_Script::kLevelCount);
    } else if (!Opponents.empty()) {
        // Wraps round: with four opponents, 3 is followed by (3 + 1) % 4 = 0.
        FreeModeChoice::opponent = (FreeModeChoice::opponent + 1) % static_cast<int>(Opponents.size());
    }
}

void TimeAttackMatch::describe(engine::Describe<TimeAttackMatch>& d) {
    using Self = TimeAttackMatch;
    d.field("Opponents", &Self::Opponents)
        .field("Arenas", &Self::Arenas)
        .field("levelMode", &Self::levelMode)
        .field("clock", &Self::clock)
        .field("dialogs", &Self::dialogs)
        .field("spawnPoint", &Self::spawnPoint)
        .field("levelLabel", &Self::levelLabel)
        .field("nextButton", &Self::nextButton)
        .field("victoryLine", &Self::victoryLine)
        .field("healthOfferBelow", &Self::healthOfferBelow)
        .field("healthOffered", &Self::healthOffered)
        .method("GetHealth", &Self::GetHealth)
        .method("NextLevel", &Self::NextLevel);
}

}  // namespace game
