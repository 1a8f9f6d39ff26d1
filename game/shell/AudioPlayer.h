#pragma once
// The fight flow's sound player: a table of named sounds, played as flat effects on the
// player's own source, as positioned effects on short-lived objects of their own, or as music.
// All game code reaches it through GlobalAudioPlayer, with which it registers itself.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/SoundEmitter.h"
#include "game/core/ISoundPlayer.h"
#include "game/shell/AudioItem.h"

namespace game {

class AudioPlayer : public ISoundPlayer {
public:
    std::vector<AudioItem> AudioList;
    engine::Ref<engine::SoundEmitter> source;  // the emitter on this object, taken at creation
    float musicVolume = 1.f;
    float sfxVolume = 1.f;

    static void describe(engine::Describe<AudioPlayer>& d);

    void onCreate() override;

    void playSFX(const std::string& name) override;
    void playSFXAtPosition(const std::string& name, const glm::vec3& worldPosition, engine::Object* parent) override;
    void playSFXAtPosition(const std::string& name, const glm::vec3& worldPosition) override;
    void playMusic(const std::string& name) override;
    // Decodes the sounds of the item of that name ahead of their first play.
    void prefetch(const std::string& name);

private:
    const engine::SoundRef* pickClip(const AudioItem& item);
    void prefetchItem(const AudioItem& item);
};

}  // namespace game
