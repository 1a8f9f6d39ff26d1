#include "game/shell/AudioPlayer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GameSettings.h"
#include "game/core/GlobalAudioPlayer.h"

namespace game {
namespace {

constexpr float kPositionedMinDistance = 4.f;

void reportMissing(const std::string& name) { engine::Log::info("no sfx found with name: " + name); }

}  // namespace

void AudioPlayer::describe(engine::Describe<AudioPlayer>& d) {
    d.field("AudioList", &AudioPlayer::AudioList)
        .field("source", &AudioPlayer::source)
        .field("musicVolume", &AudioPlayer::musicVolume)
        .field("sfxVolume", &AudioPlayer::sfxVolume)
        .method("playSFX", &AudioPlayer::playSFX)
        .method("playMusic", &AudioPlayer::playMusic)
        .method("prefetch", &AudioPlayer::prefetch);
}

void AudioPlayer::onCreate() {
    GlobalAudioPlayer::audioPlayer = this;  // the newest player wins
    source = component<engine::SoundEmitter>();
    if (const auto settings = GameSettings::load(resources())) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
    // The effects are decoded off the main thread ahead of their first play. Music (a looping
    // item) is decoded when a scene says it will play it: a piece takes megabytes.
    for (const AudioItem& item : AudioList)
        if (!item.loop) prefetchItem(item);
}

void AudioPlayer::prefetch(const std::string& name) {
    for (const AudioItem& item : AudioList)
        if (item.name == name) prefetchItem(item);
}

void AudioPlayer::prefetchItem(const AudioItem& item) {
    if (auto* audio = services().get<engine::AudioSystem>())
        for (const engine::SoundRef& clip : item.clip) audio->prefetch(clip.name);
}

const engine::SoundRef* AudioPlayer::pickClip(const AudioItem& item) {
    if (item.clip.empty()) {
        engine::Log::warning("sound item '" + item.name + "' has no clip to play");
        return nullptr;
    }
    return &item.clip[static_cast<std::size_t>(random().range(0, static_cast<int>(item.clip.size())))];
}

void AudioPlayer::playSFX(const std::string& name) {
    bool found = false;
    for (const AudioItem& item : AudioList) {
        if (item.name != name) continue;
        found = true;
        const engine::SoundRef* clip = pickClip(item);
        if (!clip || !source) continue;
        // The one-shot plays through the shared source and follows its volume, so the item's
        // volume is set first rather than a moment after the sound has started.
        source->setVolume(sfxVolume * item.volume);
        source->setLoop(item.loop);
        source->playOnce(*clip);
    }
    if (!found) reportMissing(name);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, const glm::vec3& worldPosition, engine::Object* parent) {
    bool found = false;
    const auto now = static_cast<float>(time().gameTime());
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        found = true;
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;  // throttled: nothing more this call
        item.lastTimePlayed = now;
        const engine::SoundRef* clip = pickClip(item);
        if (!clip) continue;

        engine::Object& holder = objects().createObject(name, parent);
        holder.transform().setPosition(worldPosition);
        auto& emitter = holder.addComponent<engine::SoundEmitter>();
        emitter.setClip(*clip);
        emitter.setSpatialBlend(1.f);
        emitter.setMinDistance(kPositionedMinDistance);
        emitter.setVolume(item.volume * sfxVolume);
        emitter.setLoop(item.loop);
        emitter.play();
        if (!item.loop && emitter.loadedClip()) objects().destroyAfter(holder, emitter.loadedClip()->length());
    }
    if (!found) reportMissing(name);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, const glm::vec3& worldPosition) {
    playSFXAtPosition(name, worldPosition, &object().root());
}

void AudioPlayer::playMusic(const std::string& name) {
    // Every call makes a music object of its own; earlier ones keep playing.
    auto& emitter = objects().createObject("Music").addComponent<engine::SoundEmitter>();
    for (const AudioItem& item : AudioList) {
        if (item.name != name || item.clip.empty()) continue;
        emitter.setClip(item.clip.front());
        emitter.setLoop(true);
        emitter.setVolume(item.volume * musicVolume);
        emitter.play();
    }
}

}  // namespace game
