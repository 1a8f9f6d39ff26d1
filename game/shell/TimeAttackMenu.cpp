/*
 * Runs the Time Attack menu: its scene changes and its settings panel. Each setting follows one
 * path: change the shared state, keep it, play the click and redraw through showSettings. Quality
 * and sound live in Singleton_Cls and are kept by TimeAttackSettings, while the lab switch goes
 * through LabSwitch. The widgets hold no state of their own.
 */
#include "game/shell/TimeAttackMenu.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldScenes.h"
#include "engine/platform/Platform.h"
#include "game/flow/LabSwitch.h"
#include "game/shell/Singleton_Cls.h"
#include "game/shell/TimeAttackSettings.h"

namespace game {

void TimeAttackMenu::onStart() {
    // The fight scene can be left with the scale at 0, so the menu sets it back to 1.
    time().setScale(1.f);
    // The search result replaces any audio_Obj set beforehand, even with null; the music and the
    // clicks are then skipped.
    audio_Obj = TimeAttackSettings::menuSounds(objects());
    if (audio_Obj) audio_Obj->playMusic(-1);
    TimeAttackSettings::apply(services());
    showSettings();
}

void TimeAttackMenu::click() {
    if (audio_Obj) audio_Obj->playButtonClickSound();
}

void TimeAttackMenu::Play() {
    click();
    scenes().loadScene("Mode_Selection_Scene");
}

void TimeAttackMenu::OpenSettings() {
    click();
    if (engine::Object* panel = settingsPanel.get()) panel->setActive(true);
    // Redrawn on opening, so the panel shows the current values whatever it showed when it was
    // closed.
    showSettings();
}

void TimeAttackMenu::CloseSettings() {
    click();
    if (engine::Object* panel = settingsPanel.get()) panel->setActive(false);
}

void TimeAttackMenu::SetQuality(int level) {
    const auto* platform = services().get<engine::Platform>();
    // The platform's own count sets the upper limit; without a platform the number of marks stands
    // in. With three levels, 0 to 2 are accepted and 3 is ignored without a click or a save.
    const int levels = platform ? platform->qualityLevelCount() : static_cast<int>(qualityMarks.size());
    if (level < 0 || level >= levels) return;
    Singleton_Cls::Instance().quality_Integer = level;
    // save is given the services but not the value, so the new level goes into Singleton_Cls
    // first.
    TimeAttackSettings::save(services());
    click();
    showSettings();
}

void TimeAttackMenu::ToggleSound() {
    Singleton_Cls& settings = Singleton_Cls::Instance();
    // Any stored value other than 1 counts as sound on and becomes 1, matching the test in
    // showSettings.
    settings.Sound_Mode = settings.Sound_Mode == 1 ? 0 : 1;
    TimeAttackSettings::save(services());
    click();
    showSettings();
}

void TimeAttackMenu::ToggleLab() {
    // Reads the setting and writes its opposite; it does not pass through Singleton_Cls or
    // TimeAttackSettings::save.
    LabSwitch::setSetting(services(), !LabSwitch::setting(services()));
    click();
    showSettings();
}

void TimeAttackMenu::Back() {
    click();
    scenes().loadScene("Main_Menu_myown");
}

// Redraws every widget from the stored state, so it has to run after each change. Widgets that are
// not set are skipped.
void TimeAttackMenu::showSettings() {
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    // At most one mark is lit; a quality index beyond the list leaves them all off.
    for (int i = 0; i < static_cast<int>(qualityMarks.size()); ++i)
        if (engine::Object* mark = qualityMarks[static_cast<std::size_t>(i)].get())
            mark->setActive(i == settings.quality_Integer);
    const bool soundOn = settings.Sound_Mode != 1;
    if (soundLabel) soundLabel->text = soundOn ? "SOUND ON" : "SOUND OFF";
    if (engine::Object* mark = soundOnMark.get()) mark->setActive(soundOn);
    const bool labOn = LabSwitch::setting(services());
    if (labLabel) labLabel->text = labOn ? "LAB ON" : "LAB OFF";
    if (engine::Object* mark = labOnMark.get()) mark->setActive(labOn);
}

void TimeAttackMenu::describe(engine::Describe<TimeAttackMenu>& d) {
    using Self = TimeAttackMenu;
    d.field("audio_Obj", &Self::audio_Obj)
        .field("settingsPanel", &Self::settingsPanel)
        .field("qualityMarks", &Self::qualityMarks)
        .field("soundLabel", &Self::soundLabel)
        .field("soundOnMark", &Self::soundOnMark)
        .field("labLabel", &Self::labLabel)
        .field("labOnMark", &Self::labOnMark)
        .method("Play", &Self::Play)
        .method("OpenSettings", &Self::OpenSettings)
        .method("CloseSettings", &Self::CloseSettings)
        .method("SetQuality", &Self::SetQuality)
        .method("ToggleSound", &Self::ToggleSound)
        .method("ToggleLab", &Self::ToggleLab)
        .method("Back", &Self::Back);
}

}  // namespace game
