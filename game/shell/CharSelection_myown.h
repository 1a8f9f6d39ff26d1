#pragma once
// The character selection screen of the fight flow: the player opens one of the two rosters,
// picks a fighter by its portrait and continues to the level selection. While a fighter is
// on show its preview model turns on its stand.
//
// The screen listens to the input manager's direction and combat events while it is
// enabled: a direction moves the choice along the portraits, a combat action continues.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRef.h"
#include "game/core/InputAction.h"
#include "game/flow/IFighterSelection.h"
#include "game/flow/UICharSelectionPortrait.h"

namespace game {

class CharSelection_myown : public engine::Component, public IFighterSelection {
public:
    static inline engine::Ref<CharSelection_myown> ins_char;

    engine::ObjectRef ContinueButton;  // hidden until a fighter is picked
    engine::ObjectRef loadingPanel;    // of the direct way into a fight
    std::string ContinueButtonSFXOnClick;
    std::string loadLevelOnExit = "Game_myown";
    bool rightButtonDown = false;
    bool leftButtonDown = false;
    engine::ObjectRef selectionpanel;  // the roster choice
    engine::ObjectRef robo;            // its two roster buttons
    engine::ObjectRef super;
    engine::ObjectRef superheroPanel;  // the rosters' portraits
    engine::ObjectRef RobotPanel;
    engine::ObjectRef backbtn1;  // back out of a roster
    engine::ObjectRef backbtn2;  // back out of the roster choice, to the main menu
    engine::ObjectRef lodingminiad;
    engine::ObjectRef missiondia;
    // Fighter previews. The one whose object is named like the picked fighter's template is
    // shown when that fighter is picked.
    std::vector<engine::ObjectRef> Players;
    std::vector<engine::Ref<UICharSelectionPortrait>> portraits;  // collected at start
    engine::ObjectRef Loadingpanelll;  // the ad loading panel
    float previewTurnSpeed = 40.f;     // degrees per second the shown previews turn

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;

    // Buttons.
    void SuperHeroselection();
    void Robotselection();
    void onBackBtn();
    void onBackBtn1();
    void OpponentselectionAl12(int value);
    void Opponentselection(int value);
    void OnContinueButtonClick();
    void PlayerModeS();
    void GameModeS();

    void SelectPlayer(const engine::TemplateRef& playerPrefab) override;
    void PlayersOff();
    void setContinueButtonVisible();
    void setContinueButtonInVisible();
    void OnLeftButtonDown();
    void OnRightButtonDown();

    // Called by name after a delay.
    void showAddd();
    void HideLoadingpanellll();
    void loadLevelSelection();
    void loadLevel();
    void load();

    static void describe(engine::Describe<CharSelection_myown>& d);

private:
    void onDirection(glm::vec2 direction);
    void onCombatAction(INPUTACTION action);
    engine::Sequence autoContinue();
    void storeRoster(bool superheroes);

    engine::Event<glm::vec2>::Token directionToken_ = 0;
    engine::Event<INPUTACTION>::Token combatToken_ = 0;
    bool continuing_ = false;  // a Continue is on its way to the level selection
};

}  // namespace game
