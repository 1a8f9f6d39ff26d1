/*
 * Gives each clip an emitter of its own on this object and plays sounds by starting those
 * emitters. onCreate builds the emitters from the clip fields, and the play methods then only pick
 * one and hand it to the shared play helper. The clips therefore have to be set before creation,
 * and a clip changed later does not reach its emitter through this class. The sound switch is read
 * at the moment of a music or button request, not when the emitters are made.
 */
#include "game/shell/AudioScript.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "game/shell/StaticVariables.h"

namespace game {

// The play methods are registered by name beside the data, so renaming one here also changes the
// name it is reached by.
void AudioScript::describe(engine::Describe<AudioScript>& d) {
    d.field("bgMusic", &AudioScript::bgMusic)
        .field("buttonClick", &AudioScript::buttonClick)
        .field("horn", &AudioScript::horn)
        .field("Failed", &AudioScript::Failed)
        .field("Complete", &AudioScript::Complete)
        .field("woodenclip", &AudioScript::woodenclip)
        .field("StreetLightsClip", &AudioScript::StreetLightsClip)
        .field("BarrelClip", &AudioScript::BarrelClip)
        .field("MetalFenceClip", &AudioScript::MetalFenceClip)
        .field("MailBoxClip", &AudioScript::MailBoxClip)
        .field("BrickWallCollisionClip", &AudioScript::BrickWallCollisionClip)
        .field("Loading_Sound", &AudioScript::Loading_Sound)
        .field("bgMusicAudioSource", &AudioScript::bgMusicAudioSource)
        .field("buttonClickSource", &AudioScript::buttonClickSource)
        .field("HornClickSource", &AudioScript::HornClickSource)
        .field("FailedClickSource", &AudioScript::FailedClickSource)
        .field("CompleteClickSource", &AudioScript::CompleteClickSource)
        .field("WoodenClipSource", &AudioScript::WoodenClipSource)
        .field("StreetLightSource", &AudioScript::StreetLightSource)
        .field("BarrelClipSource", &AudioScript::BarrelClipSource)
        .field("MetalFenceSource", &AudioScript::MetalFenceSource)
        .field("MailBoxSource", &AudioScript::MailBoxSource)
        .field("BrickWallCollisionSource", &AudioScript::BrickWallCollisionSource)
        .field("LoadingSoundSource", &AudioScript::LoadingSoundSource)
        .method("playMusic", &AudioScript::playMusic)
        .method("playButtonClickSound", &AudioScript::playButtonClickSound)
        .method("playLoadingSound", &AudioScript::playLoadingSound)
        .method("playFailSound", &AudioScript::playFailSound)
        .method("playCompleteSound", &AudioScript::playCompleteSound)
        .method("playHornClickSound", &AudioScript::playHornClickSound)
        .method("playMailBoxSound", &AudioScript::playMailBoxSound)
        .method("playMetalFenceSound", &AudioScript::playMetalFenceSound)
        .method("playBarrelClipSound", &AudioScript::playBarrelClipSound)
        .method("playStreetLightsSound", &AudioScript::playStreetLightsSound)
        .method("playwoodenclipSound", &AudioScript::playwoodenclipSound)
        .method("playBrickWallCollisionSound", &AudioScript::playBrickWallCollisionSound);
}

// Every source field is assigned here, so a value that one of them held before is replaced.
// Running this twice would add a second set of emitters and leave the first set on the object with
// no field pointing to it.
void AudioScript::onCreate() {
    // The music is the one emitter marked to play on creation, and it runs at half volume (0.5)
    // against 1 for the effects.
    bgMusicAudioSource = getAudioSource(bgMusic, true, true, 0.5f);
    buttonClickSource = getAudioSource(buttonClick, false, false, 1.f);
    HornClickSource = getAudioSource(horn, false, false, 1.f);
    FailedClickSource = getAudioSource(Failed, false, false, 1.f);
    CompleteClickSource = getAudioSource(Complete, false, false, 1.f);
    WoodenClipSource = getAudioSource(woodenclip, false, false, 1.f);
    StreetLightSource = getAudioSource(StreetLightsClip, false, false, 1.f);
    BarrelClipSource = getAudioSource(BarrelClip, false, false, 1.f);
    MetalFenceSource = getAudioSource(MetalFenceClip, false, false, 1.f);
    MailBoxSource = getAudioSource(MailBoxClip, false, false, 1.f);
    BrickWallCollisionSource = getAudioSource(BrickWallCollisionClip, false, false, 1.f);
    // Loops like the music but is not marked to play on creation: it stays silent until
    // playLoadingSound and then repeats.
    LoadingSoundSource = getAudioSource(Loading_Sound, true, false, 1.f);
}

// Clip, loop flag and volume are set once per emitter, so starting one sound never changes the
// settings of another, as it would if they shared an emitter.
engine::Ref<engine::SoundEmitter> AudioScript::getAudioSource(const engine::SoundRef& clip, bool loop, bool playAwake,
                                                              float vol) {
    // Adds a new emitter on each call, even for a clip that already has one.
    auto& emitter = object().addComponent<engine::SoundEmitter>();
    emitter.setClip(clip);
    emitter.setLoop(loop);
    emitter.setVolume(vol);
    emitter.playOnCreate = playAwake;
    return &emitter;
}

// The test covers a source that is still empty, as when a play method is called before onCreate;
// the request is then dropped.
void AudioScript::play(const engine::Ref<engine::SoundEmitter>& source) {
    if (source) source->play();
}

// The int is a command code, not an index: playMusic(0) or playMusic(1) falls through both
// branches and leaves the music as it was.
void AudioScript::playMusic(int animation) {
    if (animation == -1) {
        if (StaticVariables::soundsEnabled) play(bgMusicAudioSource);
    } else if (animation == -2) {
        // Stopping does not look at soundsEnabled, so music already running can still be silenced
        // after the switch has been turned off.
        if (bgMusicAudioSource) bgMusicAudioSource->stop();
    }
}

// The switch is read on each click, so a change in the settings takes effect from the next click
// on.
void AudioScript::playButtonClickSound() {
    if (StaticVariables::soundsEnabled) play(buttonClickSource);
}

// From here down the sounds start whatever soundsEnabled says; a caller that wants them to follow
// the switch has to test it first.
void AudioScript::playLoadingSound() { play(LoadingSoundSource); }
void AudioScript::playFailSound() { play(FailedClickSource); }
void AudioScript::playCompleteSound() { play(CompleteClickSource); }
void AudioScript::playHornClickSound() { play(HornClickSource); }
void AudioScript::playMailBoxSound() { play(MailBoxSource); }
void AudioScript::playMetalFenceSound() { play(MetalFenceSource); }
void AudioScript::playBarrelClipSound() { play(BarrelClipSource); }
void AudioScript::playStreetLightsSound() { play(StreetLightSource); }
void AudioScript::playwoodenclipSound() { play(WoodenClipSource); }
void AudioScript::playBrickWallCollisionSound() { play(BrickWallCollisionSource); }

}  // namespace game
