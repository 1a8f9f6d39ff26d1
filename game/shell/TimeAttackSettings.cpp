/*
 * Copies the quality level and the sound mode from the Singleton_Cls instance to the preference
 * store, and pushes them to the platform and the audio listener. save ends by calling apply, so a
 * stored choice also takes effect at once, while apply alone leaves the store as it is. A service
 * that is not there is skipped and the other steps still run.
 */
#include "game/shell/TimeAttackSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/shell/AudioScript.h"
#include "game/shell/Singleton_Cls.h"

namespace game {

void TimeAttackSettings::save(engine::Services& services) {
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    if (auto* prefs = services.get<engine::PreferenceStore>()) {
        prefs->setInt(prefkeys::QualityInteger, settings.quality_Integer);
        prefs->setInt(prefkeys::SoundValue, settings.Sound_Mode);
    }
    apply(services);
}

void TimeAttackSettings::apply(engine::Services& services) {
    const Singleton_Cls& settings = Singleton_Cls::Instance();
    if (auto* platform = services.get<engine::Platform>()) platform->setQualityLevel(settings.quality_Integer);
    // Sound_Mode 1 is the muted state; any other value, 0 included, gives full volume.
    setListenerVolume(services, settings.Sound_Mode == 1 ? 0.f : 1.f);
}

void TimeAttackSettings::setListenerVolume(engine::Services& services, float volume) {
    if (auto* audio = services.get<engine::AudioSystem>()) audio->listener().setVolume(volume);
}

AudioScript* TimeAttackSettings::menuSounds(engine::WorldObjects& objects) {
    engine::Object* holder = objects.findObject("Script_Holder");
    return holder ? holder->component<AudioScript>() : nullptr;
}

}  // namespace game
