/*
 * Drives several OpenAL sources as one emitter: a main voice made in the constructor, and one-shot
 * voices that playOnce creates or reuses. Setters store a value and push it to the voices that
 * exist; playOnce applies the stored values to the voice it picks, so a voice created late matches
 * the others. The private helpers expect context_ to be current already, which the public methods
 * see to before they touch OpenAL. Voices hold their clips, so a buffer lives at least as long as
 * it is attached.
 */
#include "engine/audio/SoundSource.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioError.h"

namespace engine {
namespace {

// Clears any earlier OpenAL error first, because alGetError hands out the recorded one and a stale
// error would pass for a failed alGenSources.
unsigned int newSource() {
    unsigned int source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) throw AudioError("audio: OpenAL has no sources left to play on");
    return source;
}

}  // namespace

SoundSource::SoundSource(const AudioDevice& device) : context_(device.context()) {
    context_->makeCurrent();
    main_.source = newSource();
    // A new OpenAL source is positioned in the world, while spatialBlend_ starts at 0, so the flat
    // placement has to be sent explicitly.
    applyPlacement(main_);
    applyGain(main_);
}

SoundSource::~SoundSource() { release(); }

// The exchanged members leave other with source ids of 0 and no one-shots, so each OpenAL source
// keeps a single owner and the destructor of other has none to delete.
SoundSource::SoundSource(SoundSource&& other) noexcept
    : context_(std::move(other.context_)),
      main_(std::exchange(other.main_, {})),
      oneShots_(std::exchange(other.oneShots_, {})),
      oneShotCount_(std::exchange(other.oneShotCount_, 0)),
      plays_(other.plays_),
      clip_(std::move(other.clip_)),
      volume_(other.volume_),
      looping_(other.looping_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      position_(other.position_) {}

SoundSource& SoundSource::operator=(SoundSource&& other) noexcept {
    if (this != &other) {
        // Has to run before context_ is replaced, as the old sources belong to the old context.
        release();
        context_ = std::move(other.context_);
        main_ = std::exchange(other.main_, {});
        oneShots_ = std::exchange(other.oneShots_, {});
        oneShotCount_ = std::exchange(other.oneShotCount_, 0);
        plays_ = other.plays_;
        clip_ = std::move(other.clip_);
        volume_ = other.volume_;
        looping_ = other.looping_;
        spatialBlend_ = other.spatialBlend_;
        minDistance_ = other.minDistance_;
        position_ = other.position_;
    }
    return *this;
}

void SoundSource::release() {
    if (!context_) return;
    context_->makeCurrent();
    // Sources go before the clips they hold (members), so no buffer is deleted while attached.
    for (int i = 0; i < oneShotCount_; ++i) alDeleteSources(1, &oneShots_[static_cast<std::size_t>(i)].source);
    if (main_.source != 0) alDeleteSources(1, &main_.source);
    // Leaves ids of 0 and a count of 0, so a second release() finds nothing to delete.
    main_ = {};
    oneShots_ = {};
    oneShotCount_ = 0;
}

void SoundSource::setClip(std::shared_ptr<const SoundClip> clip) {
    if (clip == clip_) return;
    context_->makeCurrent();
    // OpenAL rejects a change of AL_BUFFER on a playing or paused source, so the stop comes first.
    alSourceStop(main_.source);
    // Attaches the new buffer, or detaches with 0 for a null clip, before the assignments below
    // drop what may be the last references to the old clip.
    alSourcei(main_.source, AL_BUFFER, clip ? static_cast<ALint>(clip->buffer()) : 0);
    main_.clip = clip;
    clip_ = std::move(clip);
}

void SoundSource::setVolume(float volume) {
    // Clamping precedes the comparison: setVolume(1.5) at volume 1 becomes 1 and returns without
    // an OpenAL call.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    context_->makeCurrent();
    applyGain(main_);
    for (int i = 0; i < oneShotCount_; ++i) applyGain(oneShots_[static_cast<std::size_t>(i)]);
}

void SoundSource::setLooping(bool looping) {
    if (looping == looping_) return;
    looping_ = looping;
    context_->makeCurrent();
    alSourcei(main_.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void SoundSource::setSpatialBlend(float blend) {
    blend = std::clamp(blend, 0.0f, 1.0f);
    if (blend == spatialBlend_) return;
    spatialBlend_ = blend;
    context_->makeCurrent();
    applyPlacement(main_);
    for (int i = 0; i < oneShotCount_; ++i) applyPlacement(oneShots_[static_cast<std::size_t>(i)]);
}

void SoundSource::setMinDistance(float distance) {
    distance = std::max(distance, 0.001f);
    if (distance == minDistance_) return;
    // While the blend is 0, applyPlacement does not send this distance; it reaches OpenAL once
    // setSpatialBlend raises the blend.
    minDistance_ = distance;
    context_->makeCurrent();
    applyPlacement(main_);
    for (int i = 0; i < oneShotCount_; ++i) applyPlacement(oneShots_[static_cast<std::size_t>(i)]);
}

void SoundSource::setPosition(const glm::vec3& position) {
    if (position == position_) return;
    // Stored even for a flat source, so that raising the blend later places the voices here.
    position_ = position;
    if (spatialBlend_ <= 0.0f) return;  // flat sources sit on the listener
    context_->makeCurrent();
    alSource3f(main_.source, AL_POSITION, position.x, position.y, position.z);
    for (int i = 0; i < oneShotCount_; ++i) {
        alSource3f(oneShots_[static_cast<std::size_t>(i)].source, AL_POSITION, position.x, position.y, position.z);
    }
}

// Sends the full state of either mode, so a voice can switch between them at any time. Under
// OpenAL's default distance model, a minimum distance of 1 and a listener 3 away give a gain of 1
// / (1 + 0.5 × 2) = 0.5 at blend 0.5, and 1/3 at blend 1.
void SoundSource::applyPlacement(const Voice& voice) const {
    const unsigned int s = voice.source;
    if (spatialBlend_ <= 0.0f) {
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    } else {
        alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(s, AL_POSITION, position_.x, position_.y, position_.z);
        alSourcef(s, AL_REFERENCE_DISTANCE, minDistance_);
        alSourcef(s, AL_ROLLOFF_FACTOR, spatialBlend_);
    }
}

// The main voice keeps a scale of 1. A one-shot with scale 0.8 on a source at volume 0.5 gets a
// gain of 0.4.
void SoundSource::applyGain(const Voice& voice) const { alSourcef(voice.source, AL_GAIN, volume_ * voice.scale); }

bool SoundSource::sounding(const Voice& voice) const {
    // Preset so that a failed query, which leaves state untouched, counts as not sounding.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void SoundSource::play() {
    if (!clip_) return;
    context_->makeCurrent();
    main_.startedAt = ++plays_;
    alSourceStop(main_.source);
    alSourcePlay(main_.source);
}

void SoundSource::stop() {
    context_->makeCurrent();
    alSourceStop(main_.source);
    // Stopped one-shots keep their sources, and freeOneShot hands them out again.
    for (int i = 0; i < oneShotCount_; ++i) alSourceStop(oneShots_[static_cast<std::size_t>(i)].source);
}

bool SoundSource::isPlaying() const {
    context_->makeCurrent();
    return sounding(main_);
}

int SoundSource::voicesPlaying() const {
    context_->makeCurrent();
    int count = sounding(main_) ? 1 : 0;
    for (int i = 0; i < oneShotCount_; ++i) count += sounding(oneShots_[static_cast<std::size_t>(i)]) ? 1 : 0;
    return count;
}

// Prefers an existing voice that is silent, then a new source while there is room, then the voice
// with the lowest startedAt. The last step searches the whole array, which is right only because
// all slots are in use by then. With stamps 3 to 10, the voice stamped 3 is cut off.
SoundSource::Voice& SoundSource::freeOneShot() {
    for (int i = 0; i < oneShotCount_; ++i) {
        Voice& voice = oneShots_[static_cast<std::size_t>(i)];
        if (!sounding(voice)) return voice;
    }
    if (oneShotCount_ < kOneShotVoices) {
        Voice& voice = oneShots_[static_cast<std::size_t>(oneShotCount_)];
        // This may throw, so the count goes up only afterwards and a counted slot has a source.
        voice.source = newSource();
        ++oneShotCount_;
        return voice;
    }
    return *std::min_element(oneShots_.begin(), oneShots_.end(),
                             [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
}

void SoundSource::playOnce(std::shared_ptr<const SoundClip> clip, float volumeScale) {
    if (!clip) return;
    context_->makeCurrent();
    Voice& voice = freeOneShot();
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(clip->buffer()));
    // May free the voice's previous clip, whose buffer was detached by the line above.
    voice.clip = std::move(clip);
    voice.scale = std::max(volumeScale, 0.0f);
    voice.startedAt = ++plays_;
    applyPlacement(voice);
    applyGain(voice);
    alSourcePlay(voice.source);
}

}  // namespace engine
