#pragma once
// The Time Attack level selection: ten timed levels, open up to the stored progress. A level
// shows the loading screen; four seconds later the bar fills (a hundredth a frame) and the
// timed fight loads. The screen is also where the settings are saved and applied.
#include <vector>

#include "engine/core/Component.h"
#include "game/shell/AudioScript.h"

namespace game {

class Level_Selection_Script : public engine::Component {
public:
    engine::Ref<AudioScript> audio_Obj;
    std::vector<engine::ObjectRef> Level_Buttons;
    std::vector<engine::ObjectRef> Locks;
    engine::ObjectRef Loading_Image;
    engine::ObjectRef Loading_Bar;
    int LoadLevel_PP_Value = 0;  // "Level_To_Load" as the screen opened
    bool yes_Load_Level = false;  // the loading bar is filling

    static constexpr int kLevelCount = 10;
    static constexpr float kLoadingWait = 4.f;
    static constexpr float kBarStep = 0.01f;
    static constexpr float kLastWait = 0.1f;

    void onStart() override;
    void onFrame() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;

    void LoadLevel(int x);
    void Back_Button_Pressed();
    void Timer();

    // The number of open levels for a stored value: always 1 … 10.
    static int openLevels(int stored);

    static void describe(engine::Describe<Level_Selection_Script>& d);

private:
    engine::Sequence Move_To_Game_Play();
    void savePoint();
    void logSettingsOnLeaving();
    bool loading_ = false;  // a level was chosen: the screen is on its way out
};

}  // namespace game
