/*
 * Copies the stored quality and sound values into Singleton_Cls, then waits in a sequence before
 * loading the menu. The copy comes first so that the next scene finds the settings in place. Back
 * is the other way out and cancels the wait.
 */
#include "game/shell/Splash_To_Main_Script.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WorldScenes.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/shell/Singleton_Cls.h"

namespace game {

void Splash_To_Main_Script::onStart() {
    const auto* prefs = services().get<engine::PreferenceStore>();
    // Without a store both values are 0: the first quality level, with sound on.
    const int quality = prefs ? prefs->getInt(prefkeys::QualityInteger) : 0;
    const int sound = prefs ? prefs->getInt(prefkeys::SoundValue) : 0;
    engine::Log::info(std::to_string(quality));
    Singleton_Cls& settings = Singleton_Cls::Instance();
    settings.quality_Integer = quality;
    settings.Sound_Mode = sound;
    engine::Log::info("Quality Integer = " + std::to_string(settings.quality_Integer));
    engine::Log::info("Sound Value = " + std::to_string(settings.Sound_Mode));
    startSequence(Move_To_Main_Menu(), "Move_To_Main_Menu");
}

engine::Sequence Splash_To_Main_Script::Move_To_Main_Menu() {
    co_await engine::seconds(kShowTime);
    scenes().loadScene("Main_Menu_Scene");
}

void Splash_To_Main_Script::Back() {
    // The sequence is stopped by the name it was started under; left running, it could still load
    // the other menu.
    stopSequence("Move_To_Main_Menu");
    scenes().loadScene("Main_Menu_myown");
}

void Splash_To_Main_Script::describe(engine::Describe<Splash_To_Main_Script>& d) {
    d.method("Back", &Splash_To_Main_Script::Back);
}

}  // namespace game
