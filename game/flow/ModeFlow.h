#pragma once
// The flow of the modes played outside the one-on-one match (the boardwalk brawl, the
// training gym): the player's health and, where the scene has waves, the running wave on the
// HUD; the pause (time stops; resume, restart or home); and the failure screen when the player
// is knocked out. A wave scene's success screen comes from the wave system itself, which shows
// "LevelComplete" through the screen manager after the last wave; the failure is never shown
// once every wave is down, so each result is shown once.
//
// Lives on the mode's interface object, beside its screen manager.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/core/Health_agwrhone.h"

namespace game {

class EnemyWaveSystem;
class UIManager_agwrhone;

class ModeFlow : public engine::Component {
public:
    engine::Ref<engine::UiSlider> healthBar;
    engine::Ref<engine::UiText> waveLabel;
    engine::ObjectRef pausePanel;
    float failureDelay = 2.f;  // seconds between the knock-out and the failure screen
    std::string homeScene = "Main_Menu_myown";
    std::string startScreen = "HUD";  // the screen shown when the mode starts

    bool paused() const { return paused_; }
    bool failureShown() const { return failureShown_; }

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void Pause();
    void Resume();
    void Restart();
    void Home();
    void ShowFailure();

    static void describe(engine::Describe<ModeFlow>& d);

private:
    void onHealthChanged(float percentage, engine::Object* who);
    void restoreTime();
    void leaveFor(const std::string& scene);
    UIManager_agwrhone* screens();

    Health_agwrhone::OnHealthChange::Token healthToken_ = 0;
    engine::Ref<EnemyWaveSystem> waves_;  // whose running wave the label shows
    int shownWave_ = -1;
    int shownWaves_ = -1;
    bool paused_ = false;
    bool failurePending_ = false;
    bool failureShown_ = false;
};

}  // namespace game
