#pragma once
// The second menu flow's sound player (on "Script_Holder"): one emitter per clip, made when
// the component is created. Music and button clicks obey the sound switch of StaticVariables.
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/SoundRef.h"
#include "engine/core/Component.h"

namespace game {

class AudioScript : public engine::Component {
public:
    engine::SoundRef bgMusic;
    engine::SoundRef buttonClick;
    engine::SoundRef horn;
    engine::SoundRef Failed;
    engine::SoundRef Complete;
    engine::SoundRef woodenclip;
    engine::SoundRef StreetLightsClip;
    engine::SoundRef BarrelClip;
    engine::SoundRef MetalFenceClip;
    engine::SoundRef MailBoxClip;
    engine::SoundRef BrickWallCollisionClip;
    engine::SoundRef Loading_Sound;

    engine::Ref<engine::SoundEmitter> bgMusicAudioSource;
    engine::Ref<engine::SoundEmitter> buttonClickSource;
    engine::Ref<engine::SoundEmitter> HornClickSource;
    engine::Ref<engine::SoundEmitter> FailedClickSource;
    engine::Ref<engine::SoundEmitter> CompleteClickSource;
    engine::Ref<engine::SoundEmitter> WoodenClipSource;
    engine::Ref<engine::SoundEmitter> StreetLightSource;
    engine::Ref<engine::SoundEmitter> BarrelClipSource;
    engine::Ref<engine::SoundEmitter> MetalFenceSource;
    engine::Ref<engine::SoundEmitter> MailBoxSource;
    engine::Ref<engine::SoundEmitter> BrickWallCollisionSource;
    engine::Ref<engine::SoundEmitter> LoadingSoundSource;

    static void describe(engine::Describe<AudioScript>& d);

    void onCreate() override;

    // Adds an emitter to this object. "Play on creation" marks it to start whenever the object
    // next becomes active; it does not start it now.
    engine::Ref<engine::SoundEmitter> getAudioSource(const engine::SoundRef& clip, bool loop, bool playAwake, float vol);

    // −1 starts the music (while sounds are enabled), −2 stops it; other codes do nothing.
    void playMusic(int animation);
    void playButtonClickSound();
    void playLoadingSound();
    void playFailSound();
    void playCompleteSound();
    void playHornClickSound();
    void playMailBoxSound();
    void playMetalFenceSound();
    void playBarrelClipSound();
    void playStreetLightsSound();
    void playwoodenclipSound();
    void playBrickWallCollisionSound();

private:
    static void play(const engine::Ref<engine::SoundEmitter>& source);
};

}  // namespace game
