#pragma once
// The one door through which fight and menu code plays sounds by name. It does nothing while
// no sound player is registered or the registered one has been destroyed.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/core/ISoundPlayer.h"

namespace engine {
class Object;
}

namespace game {

class GlobalAudioPlayer {
public:
    // The newest sound player registers itself here when it is created.
    static inline engine::Ref<ISoundPlayer> audioPlayer;

    static void PlaySFX(const std::string& sfxName);
    // Without a parent the sound object goes under the audio player's root object.
    static void PlaySFXAtPosition(const std::string& sfxName, const glm::vec3& position);
    static void PlaySFXAtPosition(const std::string& sfxName, const glm::vec3& position, engine::Object* parent);
    static void PlayMusic(const std::string& musicName);
};

}  // namespace game
