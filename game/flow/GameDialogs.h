#pragma once
// The modal dialogs of a countdown fight: pause, success, failed, time's up, game over and the
// get-more offers. Opening one freezes the game (time scale 0), hides the in-game controls,
// plays a jingle and asks for the dialog ad. Lives on the scene's camera object.
//
// The back key closes what is open (the pause dialog resumes, a result dialog leaves for the
// menu), pauses a running fight, and before the fight leaves for `backScene`.
#include <string>

#include "engine/audio/SoundRef.h"
#include "engine/core/Component.h"

namespace game {

class GameDialogs : public engine::Component {
public:
    engine::ObjectRef DirectionPanal;
    engine::ObjectRef DialogMission;
    engine::ObjectRef success;
    engine::ObjectRef DiagetHealth;
    engine::ObjectRef GetMoreNitros;
    engine::ObjectRef failed;
    engine::ObjectRef timesup;
    engine::ObjectRef gameover;
    engine::ObjectRef paused;
    engine::ObjectRef timebg;
    engine::ObjectRef GameControls;
    engine::ObjectRef btn_Paused;
    engine::SoundRef lvlComplete;
    engine::SoundRef lvlfail;
    engine::SoundRef buttonSound;
    bool diaCalled = false;  // success or failed has been opened in this scene
    bool levelStart = false;
    engine::ObjectRef zoomSprite;
    engine::ObjectRef outerr;

    // Where Main goes. The build's index 1 is the other flow's menu, so a scene of this flow
    // names its own menu here; empty keeps index 1.
    std::string mainScene;
    // Where the back key leaves to while the fight has not started yet.
    std::string backScene;

    // The last build index from which Next goes on to the following scene.
    static constexpr int kLastIndexWithNext = 5;

    void onStart() override;
    void onFrame() override;

    void Dia_Paused(bool show);
    void Dia_Success();
    void Dia_Failed();
    void Dia_GameOver();
    void Dia_TimesUp();
    void Dia_GetNitros();
    void Dia_GetHealth();

    void Btn_Main();
    void Btn_Restart();
    void Btn_Next();
    void Btn_Resume();
    void cross();
    void Nitrocross();
    void GameResume();
    void PlayGame();

    void ClearUI();
    void ShowUI();
    void ShowAdd();

    // The pause of a running fight, as the back key and the fight's pause button do it.
    void PauseGame();
    // What the back key does now (also for scripts and tests).
    void BackPressed();

    // The build index Next loads from the scene at `loadedIndex`.
    static int nextSceneIndex(int loadedIndex);

    static void describe(engine::Describe<GameDialogs>& d);

private:
    void DialogPausedByNumber(int show) { Dia_Paused(show != 0); }
    void playClick();
    // The banners a closing dialog button asks for, its log line and its click.
    void closingButton(const char* logTag, bool hideSecondBanner);
    void playJingle(const engine::SoundRef& clip);
    void outerStep();
    // Every scene change: no dialog is open in the next scene, which starts at the settings'
    // time scale.
    void prepareSceneChange();
    bool anyResultDialogShown() const;
};

}  // namespace game
