/*
 * Runs the character selection screen: it moves between portraits, swaps the roster panels, shows
 * the picked fighter's preview and leaves for the next scene. Direction and combat events arrive
 * through subscriptions held while the component is enabled; Return is polled each frame. There
 * are two ways on: OnContinueButtonClick leads to the level selection, while PlayerModeS goes
 * through loadLevel and load to the fight. Choices travel to other scenes in the preference store
 * and in GlobalPlayerData. Timed steps are scheduled by method name, so those names have to match
 * the ones registered in describe.
 */
#include "game/shell/CharSelection_myown.h"

#include <glm/gtc/quaternion.hpp>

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
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/InputManager.h"
#include "game/core/PrefKeys.h"
#include "game/flow/UIManager_agwrhone.h"

namespace game {
namespace {

constexpr float kAdDelay = 1.5f;            // screen start to the interstitial request
constexpr float kAdPanelTime = 1.f;         // request to hiding the loading panel
constexpr float kContinueDelay = 0.5f;      // Continue to the level selection
constexpr float kContinueFade = 0.3f;
constexpr float kAutoContinueDelay = 8.f;
constexpr float kFightPanelDelay = 10.f;    // the direct way's loading panel, when asked for
constexpr const char* kLevelSelectionScene = "LevelSelection";
constexpr const char* kMainMenuScene = "Main_Menu_myown";
constexpr const char* kFightScene = "Game_myown";

// An unset or vanished object is skipped, so a scene may leave out panels and buttons it does not
// have.
void show(const engine::ObjectRef& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

}  // namespace

// The handlers capture a Ref and test it before use, so an event that comes after the component is
// gone does nothing.
void CharSelection_myown::onEnable() {
    const engine::Ref<CharSelection_myown> self(this);
    directionToken_ = InputManager::onInputEvent.subscribe([self](glm::vec2 direction) {
        if (self) self->onDirection(direction);
    });
    combatToken_ = InputManager::onCombatInputEvent.subscribe([self](INPUTACTION action) {
        if (self) self->onCombatAction(action);
    });
    show(ContinueButton, false);
}

void CharSelection_myown::onDisable() {
    // Token 0 stands for no subscription. Resetting both tokens below makes a second disable
    // harmless and keeps a stale token from being passed to unsubscribe.
    if (directionToken_ != 0) InputManager::onInputEvent.unsubscribe(directionToken_);
    if (combatToken_ != 0) InputManager::onCombatInputEvent.unsubscribe(combatToken_);
    directionToken_ = 0;
    combatToken_ = 0;
}

// Opens with the loading panel up. showAddd runs after 1.5 s and hides the panel 1 s later, so it
// is gone about 2.5 s after the start.
void CharSelection_myown::onStart() {
    show(missiondia, false);
    show(Loadingpanelll, true);
    callLater("showAddd", kAdDelay);
    engine::Log::info("_interstitialOnGpEndId");
    ins_char = this;
    show(backbtn1, false);
    portraits.clear();
    // The order in which the portraits are collected is the order that left and right step
    // through.
    for (UICharSelectionPortrait* portrait : object().componentsInChildren<UICharSelectionPortrait>(true))
        portraits.emplace_back(portrait);
    if (!Players.empty()) show(Players.front(), true);
    // Left and right step from the portrait marked Selected and do nothing without one, so joypad
    // and keyboard players get the first portrait clicked for them. This has to come after the
    // list is filled.
    if (const auto* input = objects().find<InputManager>())
        if ((input->UseJoypadInput || input->UseKeyboardInput) && !portraits.empty() && portraits.front())
            portraits.front()->OnClick();
}

void CharSelection_myown::onFrame() {
    // The speed is in degrees per second: at 30 and a frame of 0.02 s the preview turns 0.6
    // degrees, whatever the frame rate.
    const float turn = previewTurnSpeed * time().delta();
    if (turn != 0.f)
        for (const engine::ObjectRef& preview : Players)
            if (engine::Object* o = preview.get(); o && o->activeInHierarchy()) {
                engine::Transform& t = o->transform();
                // The turn is multiplied in from the left, so it goes around the parent's vertical
                // axis even when the preview itself is tilted.
                t.setLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0.f, 1.f, 0.f)) * t.localRotation());
            }
    // Return is the keyboard's way to go on, once there is something to go on with: while
    // the roster choice shows, the same key presses the roster button in focus.
    if (const auto* input = services().get<engine::InputSystem>())
        if (input->keyDown(engine::key::Return))
            if (const engine::Object* button = ContinueButton.get(); button && button->activeInHierarchy())
                OnContinueButtonClick();
}

// The two keys are written together as opposites, so exactly one is 1: true gives Superheros 1 and
// Robot 0, false the reverse.
void CharSelection_myown::storeRoster(bool superheroes) {
    if (auto* prefs = services().get<engine::PreferenceStore>()) {
        prefs->setInt(prefkeys::Superheros, superheroes ? 1 : 0);
        prefs->setInt(prefkeys::Robot, superheroes ? 0 : 1);
    }
}

// Swaps the back buttons too: backbtn2 belongs to the roster choice and backbtn1 to an open roster
// panel. Robotselection mirrors this, and onBackBtn undoes the panel changes of both.
void CharSelection_myown::SuperHeroselection() {
    show(backbtn2, false);
    show(backbtn1, true);
    show(selectionpanel, false);
    show(RobotPanel, false);
    show(superheroPanel, true);
    storeRoster(true);
}

void CharSelection_myown::Robotselection() {
    show(backbtn2, false);
    show(backbtn1, true);
    show(selectionpanel, false);
    show(superheroPanel, false);
    show(RobotPanel, true);
    storeRoster(false);
}

// Hiding Continue also disarms the Return key, since onFrame accepts Return only while that button
// is active. The stored preferences are not touched.
void CharSelection_myown::onBackBtn() {
    show(backbtn2, true);
    show(backbtn1, false);
    show(selectionpanel, true);
    show(super, true);
    show(robo, true);
    show(superheroPanel, false);
    show(RobotPanel, false);
    show(ContinueButton, false);
}

void CharSelection_myown::onBackBtn1() { scenes().loadScene(kMainMenuScene); }

// Showing Continue is also what lets the Return key go on from here.
void CharSelection_myown::OpponentselectionAl12(int value) {
    show(ContinueButton, true);
    if (auto* prefs = services().get<engine::PreferenceStore>()) prefs->setInt(prefkeys::Opponent, value);
    engine::Log::info("Opponent" + std::to_string(value));
}

void CharSelection_myown::Opponentselection(int /*value*/) {
    // Only the screen's own routines restart; the ad steps already scheduled still run, so
    // the loading panel is never left up.
    stopAllSequences();
    // Each pick restarts the wait: a pick at 0 s and another at 5 s continue at 13 s, not at 8 s.
    startSequence(autoContinue(), "autoContinue");
}

engine::Sequence CharSelection_myown::autoContinue() {
    co_await engine::seconds(kAutoContinueDelay);
    OnContinueButtonClick();
}

void CharSelection_myown::OnContinueButtonClick() {
    // The button, Return, a combat action and the automatic countdown can all end up here. Only
    // the first gets through; a second would repeat the sound and schedule another scene load.
    if (continuing_) return;
    continuing_ = true;
    engine::Log::info("SBB LS");
    auto* prefs = services().get<engine::PreferenceStore>();
    if (prefs) prefs->setInt(prefkeys::Image, 1);
    if (!ContinueButtonSFXOnClick.empty()) GlobalAudioPlayer::PlaySFX(ContinueButtonSFXOnClick);
    // The fade takes 0.3 s and the scene changes after 0.5 s, so the screen is dark before the
    // load begins.
    if (auto* screens = objects().find<UIManager_agwrhone>()) screens->FadeOut(kContinueFade);
    show(lodingminiad, true);
    callLater("loadLevelSelection", kContinueDelay);
    storeRoster(true);
}

void CharSelection_myown::loadLevelSelection() { scenes().loadScene(kLevelSelectionScene); }

// The direct way to the fight, skipping the level selection. It does not use the continuing_ flag.
void CharSelection_myown::PlayerModeS() {
    show(lodingminiad, true);
    callLater("loadLevel", kContinueDelay);
}

void CharSelection_myown::loadLevel() {
    if (loadLevelOnExit.empty()) {
        engine::Log::info("please define a level to load on character selection screen exit");
        return;
    }
    show(loadingPanel, true);
    const auto* prefs = services().get<engine::PreferenceStore>();
    // With the preference at 1 the panel stays up for 10 s, so the fight loads about 10.5 s after
    // PlayerModeS; otherwise it loads after about 0.5 s.
    if (prefs && prefs->getInt(prefkeys::EnableDelayForLevelSelectionLoadingPanel) == 1) {
        engine::Log::info("InDelayy");
        callLater("load", kFightPanelDelay);
    } else {
        callLater("load", 0.f);
    }
}

void CharSelection_myown::load() {
    engine::Log::info("HBB LS");
    scenes().loadScene(kFightScene);
}

void CharSelection_myown::GameModeS() { AdsFacade::showAd(AdsFacade::_SingleVSMultiplayerId); }

// The panel's removal is scheduled whatever comes of the ad request, as its outcome is not looked
// at here.
void CharSelection_myown::showAddd() {
    AdsFacade::showAd(AdsFacade::_interstitialOnGpEndId);
    callLater("HideLoadingpanellll", kAdPanelTime);
}

void CharSelection_myown::HideLoadingpanellll() { show(Loadingpanelll, false); }

void CharSelection_myown::SelectPlayer(const engine::TemplateRef& playerPrefab) {
    // Stored before the empty check, so an empty reference also replaces the earlier pick.
    GlobalPlayerData::Player1Prefab = playerPrefab;
    // The picked fighter takes the stand, when it has a preview.
    if (!playerPrefab) return;
    const std::string name = playerPrefab.name();
    engine::Object* preview = nullptr;
    // Previews are matched to the prefab by object name. The loop does not stop at a match, so of
    // two previews with the same name the later one is shown.
    for (const engine::ObjectRef& p : Players)
        if (p && p->name() == name) preview = p.get();
    // Leaving before PlayersOff keeps the current preview on the stand when the picked fighter has
    // none.
    if (!preview) return;
    PlayersOff();
    preview->setActive(true);
}

void CharSelection_myown::PlayersOff() {
    for (const engine::ObjectRef& p : Players) show(p, false);
}

void CharSelection_myown::setContinueButtonVisible() { show(ContinueButton, true); }

void CharSelection_myown::setContinueButtonInVisible() { show(ContinueButton, false); }

// A held direction moves the selection once; it takes an x of exactly 0 to re-arm both sides. The
// values 0.4, 0.9, 0, 0.5 step right twice. Each side has its own flag, so -1, 1, -1 with no 0
// between steps left, then right, then not at all.
void CharSelection_myown::onDirection(glm::vec2 direction) {
    if (direction.x == 0.f) {
        leftButtonDown = false;
        rightButtonDown = false;
    } else if (direction.x < 0.f && !leftButtonDown) {
        OnLeftButtonDown();
    } else if (direction.x > 0.f && !rightButtonDown) {
        OnRightButtonDown();
    }
}

// The kind of action is ignored: each combat input counts as pressing Continue.
void CharSelection_myown::onCombatAction(INPUTACTION /*action*/) { OnContinueButtonClick(); }

void CharSelection_myown::OnLeftButtonDown() {
    leftButtonDown = true;
    // Starts at 1 because the first portrait has no left neighbour; the selection stops at the
    // ends and does not wrap around.
    for (std::size_t i = 1; i < portraits.size(); ++i)
        if (portraits[i] && portraits[i]->Selected) {
            // The old selection is cleared before the neighbour is clicked; the other way round,
            // the reset would wipe out the new one.
            UICharSelectionPortrait::ResetAllButtons(objects());
            if (portraits[i - 1]) portraits[i - 1]->OnClick();
            return;
        }
}

void CharSelection_myown::OnRightButtonDown() {
    rightButtonDown = true;
    // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < portraits.size(); ++i)
        if (portraits[i] && portraits[i]->Selected) {
            UICharSelectionPortrait::ResetAllButtons(objects());
            if (portraits[i + 1]) portraits[i + 1]->OnClick();
            // Without this return the loop would go on to the portrait just clicked, find it
            // selected and carry the selection on towards the last one.
            return;
        }
}

// The methods that callLater names as strings are registered here as well; renaming one means
// changing both places.
void CharSelection_myown::describe(engine::Describe<CharSelection_myown>& d) {
    using Self = CharSelection_myown;
    d.field("ContinueButton", &Self::ContinueButton)
        .field("loadingPanel", &Self::loadingPanel)
        .field("ContinueButtonSFXOnClick", &Self::ContinueButtonSFXOnClick)
        .field("loadLevelOnExit", &Self::loadLevelOnExit)
        .field("rightButtonDown", &Self::rightButtonDown)
        .field("leftButtonDown", &Self::leftButtonDown)
        .field("selectionpanel", &Self::selectionpanel)
        .field("robo", &Self::robo)
        .field("super", &Self::super)
        .field("superheroPanel", &Self::superheroPanel)
        .field("RobotPanel", &Self::RobotPanel)
        .field("backbtn1", &Self::backbtn1)
        .field("backbtn2", &Self::backbtn2)
        .field("lodingminiad", &Self::lodingminiad)
        .field("missiondia", &Self::missiondia)
        .field("Players", &Self::Players)
        .field("portraits", &Self::portraits)
        .field("Loadingpanelll", &Self::Loadingpanelll)
        .field("previewTurnSpeed", &Self::previewTurnSpeed)
        .method("SuperHeroselection", &Self::SuperHeroselection)
        .method("Robotselection", &Self::Robotselection)
        .method("onBackBtn", &Self::onBackBtn)
        .method("onBackBtn1", &Self::onBackBtn1)
        .method("OpponentselectionAl12", &Self::OpponentselectionAl12)
        .method("Opponentselection", &Self::Opponentselection)
        .method("OnContinueButtonClick", &Self::OnContinueButtonClick)
        .method("PlayerModeS", &Self::PlayerModeS)
        .method("GameModeS", &Self::GameModeS)
        .method("PlayersOff", &Self::PlayersOff)
        .method("setContinueButtonVisible", &Self::setContinueButtonVisible)
        .method("setContinueButtonInVisible", &Self::setContinueButtonInVisible)
        .method("OnLeftButtonDown", &Self::OnLeftButtonDown)
        .method("OnRightButtonDown", &Self::OnRightButtonDown)
        .method("showAddd", &Self::showAddd)
        .method("HideLoadingpanellll", &Self::HideLoadingpanellll)
        .method("loadLevelSelection", &Self::loadLevelSelection)
        .method("loadLevel", &Self::loadLevel)
        .method("load", &Self::load);
}

}  // namespace game
