#pragma once
// Sounds by name, as the fight and the menus play them. The shell's audio player implements
// this and registers itself with GlobalAudioPlayer when it is created, so the fighting core
// plays sounds without knowing who plays them. It is a component so that the access point
// can hold it by a weak handle and skip a player whose object is gone.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class ISoundPlayer : public engine::Component {
public:
    virtual void playSFX(const std::string& name) = 0;
    // Without a parent the sound object goes under the player's own root object.
    virtual void playSFXAtPosition(const std::string& name, const glm::vec3& worldPosition) = 0;
    virtual void playSFXAtPosition(const std::string& name, const glm::vec3& worldPosition,
                                   engine::Object* parent) = 0;
    virtual void playMusic(const std::string& name) = 0;
};

}  // namespace game
