/*
 * Shows which timed levels are open and carries the player from a chosen level into the fight.
 * onStart reads the stored progress, repairs it if needed and sets locks and buttons from it.
 * LoadLevel then hands over to a chain: a delayed Timer sets yes_Load_Level, onFrame fills the bar
 * while that flag is set, and Move_To_Game_Play loads the scene after a last short wait. The flag
 * loading_ blocks a second choice and the back button from the first press on.
 */
#include "game/shell/Level_Selection_Script.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldScenes.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/core/PrefKeys.h"
#include "game/shell/Singleton_Cls.h"
#include "game/shell/StaticVariables.h"
#include "game/shell/TimeAttackSettings.h"

namespace game {
namespace {

// Gives null both for an empty reference and for an object without an image, so callers need a
// single check.
engine::UiImage* barImage(const engine::ObjectRef& bar) {
    engine::Object* o = bar.get();
    return o ? o->component<engine::UiImage>() : nullptr;
}

}  // namespace

// For example, 0 becomes 1, 3 stays 3 and 14 becomes 10.
int Level_Selection_Script::openLevels(int stored) { return std::clamp(stored, 1, kLevelCount); }

void Level_Selection_Script::onStart() {
    time().setScale(1.f);
    yes_Load_Level = false;
    loading_ = false;
    TimeAttackSettings::setListenerVolume(services(), 1.f);
    audio_Obj = TimeAttackSettings::menuSounds(objects());
    if (audio_Obj) audio_Obj->playMusic(-1);
    TimeAttackSettings::setListenerVolume(services(), 1.f);

    auto* prefs = services().get<engine::PreferenceStore>();
    // Keeps the value as it was read; a repair below goes to the store only, not to this field.
    // Without a store it is 0, which opens level 1.
    LoadLevel_PP_Value = prefs ? prefs->getInt(prefkeys::LevelToLoad) : 0;
    savePoint();
    engine::Log::info("Level Slection Quality Vlaue" + std::to_string(Singleton_Cls::Instance().quality_Integer));

    // A fresh install has level 1 open; a damaged value (below 1, above 10) is put right so that
    // the player neither loses level 1 nor opens levels that do not exist.
    const int open = openLevels(LoadLevel_PP_Value);
    if (open != LoadLevel_PP_Value && prefs) prefs->setInt(prefkeys::LevelToLoad, open);
    // Index i stands for level i + 1: with 3 open levels, locks 0 to 2 disappear and lock 3
    // onwards shows.
    for (int i = 0; i < static_cast<int>(Locks.size()); ++i)
        if (engine::Object* lock = Locks[static_cast<std::size_t>(i)].get()) lock->setActive(i >= open);
    for (int i = 0; i < static_cast<int>(Level_Buttons.size()); ++i)
        if (engine::Object* button = Level_Buttons[static_cast<std::size_t>(i)].get())
            if (auto* b = button->component<engine::UiButton>()) {
                b->setEnabled(i < open);
                b->interactable = i < open;  // and greyed like a locked level
            }

    if (engine::UiImage* bar = barImage(Loading_Bar)) bar->fillAmount = 0.f;
    if (engine::Object* loading = Loading_Image.get()) loading->setActive(false);
    TimeAttackSettings::apply(services());
}

void Level_Selection_Script::savePoint() { TimeAttackSettings::save(services()); }

void Level_Selection_Script::LoadLevel(int x) {
    // A second press while the first is loading would load the fight twice.
    if (loading_) return;
    loading_ = true;
    if (audio_Obj) {
        audio_Obj->playButtonClickSound();
        audio_Obj->playMusic(-2);
        audio_Obj->playLoadingSound();
    }
    if (engine::Object* loading = Loading_Image.get()) loading->setActive(true);
    // The level number is passed on in a static, which survives the scene change that destroys
    // this component.
    StaticVariables::MaxLevels = x;
    // Timer is found by its name, so the string must match the method registered in describe.
    callLater("Timer", kLoadingWait);
    savePoint();
}

void Level_Selection_Script::Timer() { yes_Load_Level = true; }

void Level_Selection_Script::onFrame() {
    if (!yes_Load_Level) return;
    engine::UiImage* bar = barImage(Loading_Bar);
    // Without a bar there is nothing to fill, so the fight follows at once instead of waiting for
    // a fill that cannot finish.
    if (!bar) {
        yes_Load_Level = false;
        startSequence(Move_To_Game_Play(), "Move_To_Game_Play");
        return;
    }
    // The step is per frame, not per second: filling from 0 takes about 100 frames, or roughly 1.7
    // seconds at 60 frames a second. The cap keeps rounding from pushing the fill past 1.
    bar->fillAmount = std::min(bar->fillAmount + kBarStep, 1.f);
    if (bar->fillAmount >= 1.f) {
        // Cleared before the sequence starts; otherwise the next frame would start it again and
        // load the fight twice.
        yes_Load_Level = false;
        startSequence(Move_To_Game_Play(), "Move_To_Game_Play");
    }
}

engine::Sequence Level_Selection_Script::Move_To_Game_Play() {
    co_await engine::seconds(kLastWait);
    scenes().loadScene("korinGame");
}

void Level_Selection_Script::Back_Button_Pressed() {
    if (loading_) return;  // the fight is already on its way
    savePoint();
    if (audio_Obj) audio_Obj->playButtonClickSound();
    scenes().loadScene("Mode_Selection_Scene");
}

void Level_Selection_Script::logSettingsOnLeaving() {
    savePoint();
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    engine::Log::info("Level Selection Quiting Game");
    engine::Log::info("Quality_Integer" + std::to_string(settings.quality_Integer));
    engine::Log::info("Sound_Value" + std::to_string(settings.Sound_Mode));
}

// The flag is ignored, so the settings are saved on resuming as well as on pausing.
void Level_Selection_Script::onAppPause(bool /*paused*/) { logSettingsOnLeaving(); }

void Level_Selection_Script::onAppQuit() { logSettingsOnLeaving(); }

void Level_Selection_Script::describe(engine::Describe<Level_Selection_Script>& d) {
    using Self = Level_Selection_Script;
    d.field("audio_Obj", &Self::audio_Obj)
        .field("Level_Buttons", &Self::Level_Buttons)
        .field("Locks", &Self::Locks)
        .field("Loading_Image", &Self::Loading_Image)
        .field("Loading_Bar", &Self::Loading_Bar)
        .field("LoadLevel_PP_Value", &Self::LoadLevel_PP_Value)
        .field("yes_Load_Level", &Self::yes_Load_Level)
        .method("LoadLevel", &Self::LoadLevel)
        .method("Back_Button_Pressed", &Self::Back_Button_Pressed)
        .method("Timer", &Self::Timer);
}

}  // namespace game
