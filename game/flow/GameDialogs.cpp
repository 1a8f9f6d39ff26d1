/*
 * Opens and closes the fight's panels by switching scene objects active, and reports the resulting
 * state through the time scale, TimeController::isGamePaused and startmission::again. Each frame
 * the Escape key is turned into the action of whichever panel is open, or into a pause when none
 * is. The Dia_ methods open panels, the Btn_ methods leave them, and those that change scene first
 * run prepareSceneChange. The ad calls come in pairs: ShowAdd puts up the dialog banners and
 * closingButton takes them down.
 */
#include "game/flow/GameDialogs.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsFacade.h"
#include "game/core/GameSettings.h"
#include "game/core/PrefKeys.h"
#include "game/flow/TimeController.h"
#include "game/flow/startmission.h"

namespace game {
namespace {

// A reference without an object is skipped, so a scene can leave panels unassigned.
void show(const engine::ObjectRef& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

// Asks for activity in the hierarchy: a panel that is itself active under an inactive parent
// counts as closed, and so does a missing one.
bool shown(const engine::ObjectRef& object) {
    const engine::Object* o = object.get();
    return o && o->activeInHierarchy();
}

}  // namespace

void GameDialogs::onStart() {
    time().setScale(1.f);
    diaCalled = false;
    levelStart = false;
}

void GameDialogs::onFrame() {
    const auto* input = services().get<engine::InputSystem>();
    if (input && input->keyDown(engine::key::Escape)) BackPressed();
}

// The order of the tests matters. Dia_Paused sets startmission::again too, so the pause panel has
// to be tested before that flag; otherwise the back key would leave for the menu instead of
// resuming.
void GameDialogs::BackPressed() {
    playClick();
    // An open dialog closes the way its own close button would.
    if (shown(paused)) {
        Btn_Resume();
        return;
    }
    if (shown(DiagetHealth)) {
        cross();
        return;
    }
    if (shown(GetMoreNitros)) {
        Nitrocross();
        return;
    }
    if (startmission::again) {
        Btn_Main();  // a result: the level is over
        return;
    }
    if (startmission* mission = objects().find<startmission>()) {
        if (shown(mission->ComercialPanel)) {
            mission->onResumeComercial();
            return;
        }
        if (shown(mission->missionDialoge)) {
            // The fight has not started: one screen back.
            if (!backScene.empty()) {
                prepareSceneChange();
                scenes().loadScene(backScene);
            }
            // Returns even when backScene is empty, so the key is swallowed here and cannot pause
            // a fight that has not started.
            return;
        }
    }
    PauseGame();
}

void GameDialogs::PauseGame() {
    TimeController::isGamePaused = true;
    show(btn_Paused, false);
    Dia_Paused(true);
    time().setScale(0.f);
    startmission::again = true;
    show(GameControls, false);
}

// Asks for the interstitial, then swaps the normal banner for the big one and adds the second.
// closingButton is the counterpart that restores the normal banner.
void GameDialogs::ShowAdd() {
    engine::Log::info("SBB DSFPT");
    AdsFacade::showAd(AdsFacade::_interstitialOnGpEndId);
    AdsFacade::hideBanner();
    AdsFacade::showBigBanner();
    AdsFacade::showBanner2();
}

// Sets the flag and stops time for both values of showDialog, and hides the controls through
// ClearUI. A caller that closes the panel must therefore undo all of this afterwards, as
// Btn_Resume does.
void GameDialogs::Dia_Paused(bool showDialog) {
    // Only opening the pause dialog asks for the ad; closing it on resume would ask for one
    // more interstitial at every resume.
    if (showDialog) ShowAdd();
    startmission::again = true;
    time().setScale(0.f);
    show(paused, showDialog);
    ClearUI();
    outerStep();
}

void GameDialogs::Dia_Success() {
    ShowAdd();
    // The flag is shared with Dia_Failed: whichever of the two opens first keeps the other's panel
    // from opening until onStart clears it.
    if (!diaCalled) {
        startmission::again = true;
        diaCalled = true;
        ClearUI();
        TimeController::isGamePaused = true;
        show(success, true);
        // The stored value is one below the build index: a win in the scene at index 3 writes 2.
        // Without a preference store the dialog still opens and nothing is saved.
        if (auto* prefs = services().get<engine::PreferenceStore>())
            prefs->setInt(prefkeys::LevelOpen, scenes().activeSceneIndex() - 1);
        playJingle(lvlComplete);
        show(GameControls, false);
        show(timebg, false);
        show(btn_Paused, false);
        time().setScale(0.f);
    }
    outerStep();
}

void GameDialogs::Dia_Failed() {
    // A repeated failure, or one after a success, skips the panel, jingle and ad and goes straight
    // to outerStep.
    if (!diaCalled) {
        diaCalled = true;
        TimeController::isGamePaused = true;
        show(timebg, false);
        show(GameControls, false);
        show(failed, true);
        playJingle(lvlfail);
        ShowAdd();
        startmission::again = true;
        ClearUI();
        time().setScale(0.f);
    }
    outerStep();
}

void GameDialogs::Dia_GameOver() {
    startmission::again = true;
    TimeController::isGamePaused = true;
    show(gameover, true);
    ShowAdd();
    ClearUI();
    outerStep();
}

void GameDialogs::Dia_TimesUp() {
    startmission::again = true;
    TimeController::isGamePaused = true;
    time().setScale(0.f);
    show(timesup, true);
    show(GameControls, false);
    playJingle(lvlfail);
    show(timebg, false);
    show(btn_Paused, false);
    ClearUI();
    ShowAdd();
    outerStep();
}

// Changes visibility only; the time scale and pause flags stay as they are, which is why
// GameResume has none to restore.
void GameDialogs::Dia_GetNitros() {
    show(btn_Paused, false);
    show(GetMoreNitros, true);
    show(timebg, false);
    ClearUI();
    show(GameControls, false);
}

void GameDialogs::Dia_GetHealth() {
    show(btn_Paused, false);
    show(DiagetHealth, true);
    show(timebg, false);
    ClearUI();
    show(GameControls, false);
}

// Runs only when the preference is exactly 1. It keeps a reference to the object named "Outer" in
// outerr and enables its Animator components, which are matched by type name.
void GameDialogs::outerStep() {
    const auto* prefs = services().get<engine::PreferenceStore>();
    if (!prefs || prefs->getInt(prefkeys::EnableDelayForbuttonsOnDialogs) != 1) return;
    engine::Object* outer = objects().findObject("Outer");
    if (!outer) return;
    outerr = outer->ref();
    for (const auto& c : outer->components())
        if (c->type().name() == "Animator") c->setEnabled(true);
}

// hideSecondBanner is false only from Btn_Main, which leaves the second banner untouched.
void GameDialogs::closingButton(const char* logTag, bool hideSecondBanner) {
    AdsFacade::hideBigBanner();
    AdsFacade::showBanner();
    if (hideSecondBanner) AdsFacade::hideBanner2();
    engine::Log::info(logTag);
    playClick();
}

// Dia_Paused(false) hides the panel but also sets the flag, stops time and hides the controls, so
// the lines that clear the flag, restore the scale and show the controls have to come after it.
void GameDialogs::Btn_Resume() {
    closingButton("HBB Bresume", true);
    Dia_Paused(false);
    ShowUI();
    show(btn_Paused, true);
    TimeController::isGamePaused = false;
    time().setScale(1.f);
    startmission::again = false;
    show(GameControls, true);
}

void GameDialogs::Btn_Restart() {
    closingButton("HBB BR", true);
    prepareSceneChange();
    scenes().loadScene(scenes().activeSceneIndex());
}

void GameDialogs::Btn_Main() {
    closingButton("HBB BM", false);
    prepareSceneChange();
    if (mainScene.empty()) scenes().loadScene(1);
    else scenes().loadScene(mainScene);
}

void GameDialogs::Btn_Next() {
    closingButton("HBB Bnxt", true);
    // A scene that holds every level of its mode moves its own level on (no receiver needed).
    object().sendMessage("NextLevel");
    prepareSceneChange();
    scenes().loadScene(nextSceneIndex(scenes().activeSceneIndex()));
}

// Index 3 gives 4 and 5 gives 6, but 6 gives 6, so from there on Next loads the same scene again.
int GameDialogs::nextSceneIndex(int loadedIndex) {
    return loadedIndex <= kLastIndexWithNext ? loadedIndex + 1 : loadedIndex;
}

// Turning down the health offer counts as losing: the offer closes and the failed dialog takes its
// place.
void GameDialogs::cross() {
    playClick();
    show(DiagetHealth, false);
    Dia_Failed();
}

void GameDialogs::Nitrocross() {
    playClick();
    show(GetMoreNitros, false);
    GameResume();
}

// Brings the in-game UI back after either offer. Both offer panels are hidden whichever one was
// open; hiding one that is already closed does no harm.
void GameDialogs::GameResume() {
    show(GetMoreNitros, false);
    show(btn_Paused, true);
    show(DiagetHealth, false);
    show(timebg, true);
    ShowUI();
    show(GameControls, true);
    show(zoomSprite, true);
}

// Moves from the directions panel to the mission panel; the time scale is not changed here.
void GameDialogs::PlayGame() {
    levelStart = true;
    show(DirectionPanal, false);
    show(DialogMission, true);
}

void GameDialogs::ClearUI() {
    show(btn_Paused, false);
    show(GameControls, false);
}

void GameDialogs::ShowUI() { show(btn_Paused, true); }

// startmission::again is static and would outlive the scene. If it stayed set, the back key in the
// next scene would be taken for one on a result dialog. When the settings cannot be loaded the
// scale falls back to 1.
void GameDialogs::prepareSceneChange() {
    startmission::again = false;
    const auto settings = GameSettings::load(resources());
    time().setScale(settings ? settings->timeScale : 1.f);
}

// Stays silent without a clip or without an emitter on this object.
void GameDialogs::playClick() {
    if (buttonSound.empty()) return;
    if (auto* emitter = component<engine::SoundEmitter>()) emitter->playOnce(buttonSound);
}

void GameDialogs::playJingle(const engine::SoundRef& clip) {
    if (clip.empty()) return;
    // The jingle goes on the camera's source, once: the countdown makes that source loop.
    engine::Object* camera = objects().findWithTag("MainCamera");
    auto* cameraSource = camera ? camera->component<engine::SoundEmitter>() : nullptr;
    auto* ownSource = component<engine::SoundEmitter>();
    // When this component sits on the camera, both pointers name the same emitter, and the
    // one-shot is skipped so the clip is not started twice.
    if (ownSource && ownSource != cameraSource) ownSource->playOnce(clip);
    if (!cameraSource) cameraSource = ownSource;
    if (!cameraSource) return;
    // Replaces the clip the source held before; nothing here puts the old one back.
    cameraSource->setClip(clip);
    cameraSource->setLoop(false);
    cameraSource->play();
}

void GameDialogs::describe(engine::Describe<GameDialogs>& d) {
    using Self = GameDialogs;
    // The method names are used as strings: DialogScreens invokes "Dia_Success" and "Dia_Failed"
    // by default, so renaming an entry breaks such callers. Dia_Paused is published through its
    // integer form, where 0 closes and any other number opens.
    d.field("DirectionPanal", &Self::DirectionPanal)
        .field("DialogMission", &Self::DialogMission)
        .field("success", &Self::success)
        .field("DiagetHealth", &Self::DiagetHealth)
        .field("GetMoreNitros", &Self::GetMoreNitros)
        .field("failed", &Self::failed)
        .field("timesup", &Self::timesup)
        .field("gameover", &Self::gameover)
        .field("paused", &Self::paused)
        .field("timebg", &Self::timebg)
        .field("GameControls", &Self::GameControls)
        .field("btn_Paused", &Self::btn_Paused)
        .field("lvlComplete", &Self::lvlComplete)
        .field("lvlfail", &Self::lvlfail)
        .field("buttonSound", &Self::buttonSound)
        .field("diaCalled", &Self::diaCalled)
        .field("levelStart", &Self::levelStart)
        .field("zoomSprite", &Self::zoomSprite)
        .field("outerr", &Self::outerr)
        .field("mainScene", &Self::mainScene)
        .field("backScene", &Self::backScene)
        .method("Dia_Paused", &Self::DialogPausedByNumber)
        .method("Dia_Success", &Self::Dia_Success)
        .method("Dia_Failed", &Self::Dia_Failed)
        .method("Dia_GameOver", &Self::Dia_GameOver)
        .method("Dia_TimesUp", &Self::Dia_TimesUp)
        .method("Dia_GetNitros", &Self::Dia_GetNitros)
        .method("Dia_GetHealth", &Self::Dia_GetHealth)
        .method("Btn_Main", &Self::Btn_Main)
        .method("Btn_Restart", &Self::Btn_Restart)
        .method("Btn_Next", &Self::Btn_Next)
        .method("Btn_Resume", &Self::Btn_Resume)
        .method("cross", &Self::cross)
        .method("Nitrocross", &Self::Nitrocross)
        .method("GameResume", &Self::GameResume)
        .method("PlayGame", &Self::PlayGame)
        .method("ClearUI", &Self::ClearUI)
        .method("ShowUI", &Self::ShowUI)
        .method("ShowAdd", &Self::ShowAdd)
        .method("PauseGame", &Self::PauseGame);
}

}  // namespace game
