#pragma once
// A point that plays sound: a clip with volume and looping, placed flat (spatial blend 0:
// heard the same wherever the listener is) or in the world (blend 1: panned and fading with
// distance beyond the minimum distance). Besides its main clip it has a small pool of voices
// for one-shot plays that overlap each other and the main clip.
//
// OpenAL has no blend between flat and positioned sound; between 0 and 1 the source is
// positioned and the blend scales how fast it fades with distance. Only mono clips are
// positioned by OpenAL; stereo clips (music) always play flat.
#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/audio/AudioContext.h"
#include "engine/audio/SoundClip.h"

namespace engine {

class AudioDevice;

class SoundSource {
public:
    // One-shot plays beyond this many at once take over the oldest one still sounding.
    static constexpr int kOneShotVoices = 8;

    explicit SoundSource(const AudioDevice& device);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;
    SoundSource(SoundSource&&) noexcept;
    SoundSource& operator=(SoundSource&&) noexcept;

    // Changing the clip stops the main clip (setting the same one again changes nothing).
    void setClip(std::shared_ptr<const SoundClip> clip);
    const std::shared_ptr<const SoundClip>& clip() const { return clip_; }

    // 0 … 1; also scales the one-shots still sounding, as they play through this source.
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setLooping(bool looping);  // the main clip only; one-shots never loop
    bool looping() const { return looping_; }
    void setSpatialBlend(float blend);  // clamped to 0 … 1
    float spatialBlend() const { return spatialBlend_; }
    void setMinDistance(float distance);  // full volume up to here; clamped to > 0
    float minDistance() const { return minDistance_; }
    void setPosition(const glm::vec3& position);  // world position, used when the blend is above 0
    glm::vec3 position() const { return position_; }

    // Plays the main clip from its start (restarts it if it is playing); nothing without a clip.
    void play();
    // Stops the main clip and every one-shot.
    void stop();
    // Whether the main clip is sounding.
    bool isPlaying() const;
    // Plays `clip` once at volume × volumeScale, over whatever is already playing.
    void playOnce(std::shared_ptr<const SoundClip> clip, float volumeScale = 1.0f);
    // The main clip and the one-shots sounding now.
    int voicesPlaying() const;

private:
    struct Voice {
        unsigned int source = 0;
        std::shared_ptr<const SoundClip> clip;
        float scale = 1.0f;
        std::uint64_t startedAt = 0;  // play order, to find the oldest
    };

    void release();
    void applyPlacement(const Voice& voice) const;
    void applyGain(const Voice& voice) const;
    bool sounding(const Voice& voice) const;
    Voice& freeOneShot();

    AudioContextRef context_;
    Voice main_;
    std::array<Voice, kOneShotVoices> oneShots_{};
    int oneShotCount_ = 0;  // created lazily: most sources never play one-shots
    std::uint64_t plays_ = 0;
    std::shared_ptr<const SoundClip> clip_;
    float volume_ = 1.0f;
    bool looping_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    glm::vec3 position_{0.0f};
};

}  // namespace engine
