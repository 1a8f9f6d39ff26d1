#pragma once
// The Time Attack screens' settings: the graphics quality level and the sound switch of
// Singleton_Cls, kept in the preference store and applied to the renderer and the mix.
namespace engine {
class World;
}

namespace game {

class AudioScript;

struct TimeAttackSettings {
    // Writes both settings to the store and applies them.
    static void save(engine::World& world);
    // The quality level to the platform (the renderer draws by it), and the listener volume:
    // 1 with sound on, 0 when muted.
    static void apply(engine::World& world);
    static void setListenerVolume(engine::World& world, float volume);
    // The menu sound player on "Script_Holder", or nullptr.
    static AudioScript* menuSounds(engine::World& world);
};

}  // namespace game
