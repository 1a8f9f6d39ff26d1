#pragma once
// The audio output: the default playback device, or OpenAL Soft's loopback device, which
// mixes only when asked and hands the samples back. The loopback device is used when there
// is no sound device, and always when asked (headless runs and tests), so that what would be
// heard can be measured.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioContext.h"
#include "engine/audio/AudioListener.h"

namespace engine {

enum class AudioOutput {
    Speakers,  // the default playback device; the loopback device when there is none
    Loopback,  // always the loopback device
};

class AudioDevice {
public:
    // The loopback device's fixed format: 44.1 kHz, stereo, 32-bit float.
    static constexpr int kLoopbackRate = 44100;
    static constexpr int kLoopbackChannels = 2;

    // Throws AudioError when not even the loopback device can be opened.
    explicit AudioDevice(AudioOutput wanted = AudioOutput::Speakers);
    AudioDevice(AudioDevice&&) noexcept = default;
    AudioDevice& operator=(AudioDevice&&) noexcept = default;

    bool isLoopback() const { return context_->loopback(); }
    const std::string& name() const { return name_; }

    // Loopback only: mixes the next frames into `interleaved` (left, right, left, …; its
    // size must be a multiple of two). Throws AudioError on a speaker device.
    void render(std::span<float> interleaved);
    std::vector<float> render(std::size_t frames);

    AudioListener& listener() { return listener_; }
    const AudioListener& listener() const { return listener_; }

    const AudioContextRef& context() const { return context_; }

private:
    struct Opened {
        AudioContextRef context;
        std::string name;
    };
    static Opened open(AudioOutput wanted);
    explicit AudioDevice(Opened opened);

    AudioContextRef context_;
    AudioListener listener_;
    std::string name_;
};

}  // namespace engine
