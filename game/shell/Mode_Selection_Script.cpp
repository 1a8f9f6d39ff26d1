/*
 * Turns the player's choice of mode into a stored number and a scene change. Starting the screen
 * restores normal time, applies the sound settings and starts the menu music; a press then plays
 * the click, writes LevelMode (1 for levels, 2 for free) and loads the matching scene.
 */
#include "game/shell/Mode_Selection_Script.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldScenes.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/shell/TimeAttackSettings.h"

namespace game {

void Mode_Selection_Script::onStart() {
    // A time-up or an open health offer leaves the time scale at 0, so the screen sets its own.
    time().setScale(1.f);
    // The player's sound switch holds here too: a muted game stays muted.
    TimeAttackSettings::apply(services());
    // When no menu sounds are found, an audio_Obj set beforehand is kept and no music is started
    // here.
    if (AudioScript* sounds = TimeAttackSettings::menuSounds(objects())) {
        audio_Obj = sounds;
        sounds->playMusic(-1);
    }
}

void Mode_Selection_Script::click() {
    if (audio_Obj) audio_Obj->playButtonClickSound();
}

void Mode_Selection_Script::Level_Mode_Pressed() {
    click();
    // Without a store the choice is not kept, but the scene still opens.
    if (auto* prefs = services().get<engine::PreferenceStore>()) prefs->setInt(prefkeys::LevelMode, 1);
    scenes().loadScene("Level_Selection_Scene");
}

void Mode_Selection_Script::Free_Mode_Pressed() {
    click();
    if (auto* prefs = services().get<engine::PreferenceStore>()) prefs->setInt(prefkeys::LevelMode, 2);
    scenes().loadScene("Free_Mode_Selection");
}

void Mode_Selection_Script::Back_Button_Pressed() {
    click();
    scenes().loadScene("Main_Menu_Scene");
}

void Mode_Selection_Script::describe(engine::Describe<Mode_Selection_Script>& d) {
    using Self = Mode_Selection_Script;
    d.field("audio_Obj", &Self::audio_Obj)
        .method("Level_Mode_Pressed", &Self::Level_Mode_Pressed)
        .method("Free_Mode_Pressed", &Self::Free_Mode_Pressed)
        .method("Back_Button_Pressed", &Self::Back_Button_Pressed);
}

}  // namespace game
