#pragma once
// The world's sound: owns the audio device, loads sounds by name from assets/sounds (each
// decoded once and shared), keeps every SoundEmitter following its object, and puts the
// listener on the main camera (the active object tagged "MainCamera"), or at the world origin
// looking down −z when there is none.
//
// Sounds can be asked for ahead of their first play: from the next audio frame on, their files
// are decoded on worker threads (two at a time) and handed to the device at the start of an
// audio frame, so that a long piece of music does not stop the frame that starts it.
//
// On the loopback device (headless runs, tests, machines without sound) nothing plays by
// itself: each frame mixes as many samples as the frame lasted in real time, so sounds end
// when they would have ended, and the last mix can be measured.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/DecodeQueue.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class SoundEmitter;
class World;

class AudioSystem : public WorldSystem {
public:
    AudioSystem(World& world, AudioOutput output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioDevice& device() { return device_; }
    AudioListener& listener() { return device_.listener(); }

    // The sound of that name, decoded on first use. nullptr, with one log line per name, when
    // there is no such sound or it cannot be decoded; the game goes on without it.
    // A sound still decoding is waited for.
    std::shared_ptr<const SoundClip> clip(std::string_view name);
    // Queues the sound for decoding on a worker thread unless it is loaded or on its way. A
    // name with no sound file is reported now, once, as clip() would.
    void prefetch(std::string_view name);
    bool decoding() const { return decodes_.busy(); }

    void render(World& world) override;

    // Loopback only: the stereo samples mixed during the last frame (interleaved).
    std::span<const float> lastMix() const { return {mix_.data(), mixSamples_}; }

    void attach(SoundEmitter& emitter);
    void detach(SoundEmitter& emitter);

private:
    void placeListener(World& world);
    void mixFrame(double seconds);
    std::shared_ptr<const SoundClip> store(const std::string& name, const std::function<PcmSound()>& decode);

    static constexpr std::size_t kDecodersAtOnce = 2;

    World& world_;
    AudioDevice device_;
    std::unordered_map<std::string, std::shared_ptr<const SoundClip>> clips_;  // null: missing or broken
    DecodeQueue<PcmSound> decodes_{kDecodersAtOnce};
    std::vector<SoundEmitter*> emitters_;
    std::vector<float> mix_;
    std::size_t mixSamples_ = 0;
    double pendingFrames_ = 0.0;  // fractions of a sample carried from frame to frame
};

}  // namespace engine
