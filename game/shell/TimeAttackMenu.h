#pragma once
// The Time Attack menu ("Main_Menu_Scene"): Play goes on to the mode choice; the settings panel
// sets the graphics quality (Low, Medium, High), switches the sound on and off and the training
// lab in every fight; Back returns to the game's main menu.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"
#include "game/shell/AudioScript.h"

namespace game {

class TimeAttackMenu : public engine::Component {
public:
    engine::Ref<AudioScript> audio_Obj;
    engine::ObjectRef settingsPanel;
    std::vector<engine::ObjectRef> qualityMarks;  // one per quality level, shown on the chosen one
    engine::Ref<engine::UiText> soundLabel;       // "SOUND ON" / "SOUND OFF"
    engine::ObjectRef soundOnMark;                // shown while the sound is on
    engine::Ref<engine::UiText> labLabel;         // "LAB ON" / "LAB OFF"
    engine::ObjectRef labOnMark;                  // shown while the lab is on

    void onStart() override;

    void Play();
    void OpenSettings();
    void CloseSettings();
    void SetQuality(int level);
    void ToggleSound();
    void ToggleLab();
    void Back();

    static void describe(engine::Describe<TimeAttackMenu>& d);

private:
    void click();
    void showSettings();
};

}  // namespace game
