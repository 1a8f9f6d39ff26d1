#include "game/shell/TimeAttackSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/shell/AudioScript.h"
#include "game/shell/Singleton_Cls.h"

namespace game {

void TimeAttackSettings::save(engine::World& world) {
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    if (auto* prefs = world.get<engine::PreferenceStore>()) {
        prefs->setInt(prefkeys::QualityInteger, settings.quality_Integer);
        prefs->setInt(prefkeys::SoundValue, settings.Sound_Mode);
    }
    apply(world);
}

void TimeAttackSettings::apply(engine::World& world) {
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    if (auto* platform = world.get<engine::Platform>()) platform->setQualityLevel(settings.quality_Integer);
    setListenerVolume(world, settings.Sound_Mode == 1 ? 0.f : 1.f);
}

void TimeAttackSettings::setListenerVolume(engine::World& world, float volume) {
    if (auto* audio = world.get<engine::AudioSystem>()) audio->listener().setVolume(volume);
}

AudioScript* TimeAttackSettings::menuSounds(engine::World& world) {
    engine::Object* holder = world.findObject("Script_Holder");
    return holder ? holder->component<AudioScript>() : nullptr;
}

}  // namespace game
