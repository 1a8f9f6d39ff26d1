/*
 * Waits for a confirming input and restarts the active scene behind a fade. Combat actions arrive
 * through an event subscription held while the component is enabled, whereas the Return key and
 * pointers are polled each frame. All of them end in RestartLevel, whose flag lets one restart
 * through and which schedules RestartScene by name.
 */
#include "game/flow/GameOverScrn_myown.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/WorldScenes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/InputManager.h"
#include "game/flow/ButtonFlicker.h"
#include "game/flow/UIFader.h"

namespace game {

void GameOverScrn_myown::onEnable() {
    subscription_ = InputManager::onCombatInputEvent.subscribe(
        [self = engine::Ref<GameOverScrn_myown>(this)](INPUTACTION action) {
            if (self) self->onCombatInput(action);
        });
}

void GameOverScrn_myown::onDisable() {
    // Token 0 means no subscription, so a second disable does not unsubscribe again.
    if (subscription_ != 0) InputManager::onCombatInputEvent.unsubscribe(subscription_);
    subscription_ = 0;
}

void GameOverScrn_myown::onCombatInput(INPUTACTION action) {
    if (action == INPUTACTION::PUNCH || action == INPUTACTION::KICK) RestartLevel();
}

void GameOverScrn_myown::onFrame() {
    const auto* input = services().get<engine::InputSystem>();
    if (!input) return;
    if (input->keyDown(engine::key::Return) || primaryPointerWentDown()) RestartLevel();
}

// Reads the input service without a null check; onFrame has already made sure it exists.
bool GameOverScrn_myown::primaryPointerWentDown() const {
    const auto* input = services().get<engine::InputSystem>();
    const engine::Pointer* primary = nullptr;
    for (const engine::Pointer& p : input->pointers()) {
        if (p.id >= engine::kFirstDesktopPointer) continue;  // keys standing in for touches
        // Of two fingers landing in the same frame the first listed counts. A finger held since an
        // earlier frame rejects the press altogether.
        if (p.pressed && !primary) primary = &p;
        else if (p.held && !p.pressed) return false;  // a second finger is not the primary one
    }
    if (!primary) return false;
    // A press on one of the screen's buttons belongs to that button.
    for (engine::UiButton* button : object().componentsInChildren<engine::UiButton>()) {
        // A button that cannot be used does not claim the press, so a tap on it restarts the
        // match.
        if (!button->usable()) continue;
        if (auto* rect = button->object().component<engine::UiRect>(); rect && rect->hasLayout() &&
                                                                       rect->contains(primary->position))
            return false;
    }
    return true;
}

void GameOverScrn_myown::RestartLevel() {
    if (restartInProgress) return;
    restartInProgress = true;
    GlobalAudioPlayer::PlaySFX("ButtonStart");
    if (auto* flicker = object().componentInChildren<ButtonFlicker>()) flicker->StartButtonFlicker();
    if (fader) {
        // The fader's object is activated before the fade is started on it.
        fader->object().setActive(true);
        fader->Fade(FADE::FadeOut, kFadeDuration, kFadeDelay);
    }
    // The 0.5 s fade delay plus the 0.5 s fade equal this 1 s delay, so the reload falls at the
    // end of the fade.
    callLater("RestartScene", kReloadDelay);
}

void GameOverScrn_myown::RestartScene() {
    restartInProgress = false;
    scenes().loadScene(scenes().activeSceneName());
}

// RestartScene has to stay registered, as callLater refers to it by name.
void GameOverScrn_myown::describe(engine::Describe<GameOverScrn_myown>& d) {
    d.field("fader", &GameOverScrn_myown::fader)
        .field("restartInProgress", &GameOverScrn_myown::restartInProgress)
        .method("RestartLevel", &GameOverScrn_myown::RestartLevel)
        .method("RestartScene", &GameOverScrn_myown::RestartScene);
}

}  // namespace game
