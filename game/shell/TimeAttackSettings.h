#pragma once
// The Time Attack screens' settings: the graphics quality level and the sound switch of
// Singleton_Cls, kept in the preference store and applied to the renderer and the mix.
namespace engine {
class Services;
class WorldObjects;
}  // namespace engine

namespace game {

class AudioScript;

struct TimeAttackSettings {
    // Writes both settings to the store and applies them.
    static void save(engine::Services& services);
    // The quality level to the platform (the renderer draws by it), and the listener volume:
    // 1 with sound on, 0 when muted.
    static void apply(engine::Services& services);
    static void setListenerVolume(engine::Services& services, float volume);
    // The menu sound player on "Script_Holder", or nullptr.
    static AudioScript* menuSounds(engine::WorldObjects& objects);
};

}  // namespace game
