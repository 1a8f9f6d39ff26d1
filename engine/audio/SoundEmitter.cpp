/*
 * Keeps a sound source in step with an object's fields and position. Setters, plays and the
 * per-frame sync() all go through applyFields(), which pushes the current values to the source.
 * The source exists from onCreate() to onDestroy() and only when the world has an AudioSystem;
 * without one, the fields are still stored but nothing plays.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/AudioSpace.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {

void SoundEmitter::describe(Describe<SoundEmitter>& d) {
    d.field("clip", &SoundEmitter::clip)
        .field("volume", &SoundEmitter::volume)
        .field("loop", &SoundEmitter::loop)
        .field("spatialBlend", &SoundEmitter::spatialBlend)
        .field("minDistance", &SoundEmitter::minDistance)
        .field("playOnCreate", &SoundEmitter::playOnCreate)
        .method("Play", &SoundEmitter::play)
        .method("Stop", &SoundEmitter::stop);
}

void SoundEmitter::onCreate() {
    system_ = services().get<AudioSystem>();
    if (!system_) {
        Log::warning("sound emitter on '" + object().name() + "': the world has no audio system; it stays silent");
        return;
    }
    // The source must exist before applyFields(), which returns early without one.
    source_.emplace(system_->device());
    system_->attach(*this);
    applyFields();
}

void SoundEmitter::onEnable() {
    if (playOnCreate) play();
}

void SoundEmitter::onDisable() { stop(); }

void SoundEmitter::onDestroy() {
    // Detaching comes first, so the AudioSystem no longer holds this pointer once the source is
    // gone.
    if (system_) system_->detach(*this);
    source_.reset();
    system_ = nullptr;
}

void SoundEmitter::applyFields() {
    if (!source_) return;
    // The clip is looked up only when its name changes, so the call in each frame stays cheap. A
    // name that failed to load is not tried again until the field changes.
    if (clip != loadedName_) {
        loadedName_ = clip;
        loaded_ = clip.empty() ? nullptr : system_->clip(clip.name);
        source_->setClip(loaded_);
    }
    source_->setVolume(volume);
    source_->setLooping(loop);
    source_->setSpatialBlend(spatialBlend);
    source_->setMinDistance(minDistance);
    source_->setPosition(toAudioSpace(transform().position()));
}

void SoundEmitter::sync() { applyFields(); }

void SoundEmitter::setClip(const SoundRef& name) {
    clip = name;
    applyFields();
}

void SoundEmitter::setClip(std::shared_ptr<const SoundClip> sound) {
    clip = SoundRef{sound ? sound->name() : std::string()};
    // Marking the name as loaded stops applyFields() from replacing this clip with one looked up
    // by the same name. That also makes it skip its own setClip(), hence the direct call below.
    loadedName_ = clip;
    loaded_ = std::move(sound);
    if (source_) source_->setClip(loaded_);
    applyFields();
}

void SoundEmitter::setVolume(float value) {
    volume = value;
    applyFields();
}

void SoundEmitter::setLoop(bool value) {
    loop = value;
    applyFields();
}

void SoundEmitter::setSpatialBlend(float value) {
    spatialBlend = value;
    applyFields();
}

void SoundEmitter::setMinDistance(float value) {
    minDistance = value;
    applyFields();
}

void SoundEmitter::play() {
    if (!source_) return;
    // Fields written directly since the last sync would otherwise reach the source only after the
    // sound had started.
    applyFields();
    source_->play();
}

void SoundEmitter::stop() {
    if (source_) source_->stop();
}

bool SoundEmitter::isPlaying() const { return source_ && source_->isPlaying(); }

void SoundEmitter::playOnce(const SoundRef& name, float volumeScale) {
    if (!source_ || name.empty()) return;
    // A sound that could not be loaded arrives as nullptr, and the other overload drops it. The
    // emitter's own clip is left alone.
    playOnce(system_->clip(name.name), volumeScale);
}

void SoundEmitter::playOnce(std::shared_ptr<const SoundClip> sound, float volumeScale) {
    if (!source_ || !sound) return;
    applyFields();
    source_->playOnce(std::move(sound), volumeScale);
}

}  // namespace engine
