#pragma once
// A decoded sound in an OpenAL buffer: PCM WAV or Ogg Vorbis (see SoundDecoder.h), mono
// or stereo. Clips are shared by the sources that play them (std::shared_ptr), so a buffer is
// never deleted while a source still holds it.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioContext.h"

namespace engine {

class AudioDevice;

// A sound's 16-bit samples, checked and ready for the device.
struct PcmSound {
    std::string name;
    std::vector<short> samples;  // interleaved
    int channels = 0;
    int sampleRate = 0;
};

class SoundClip {
public:
    // Throws AudioError naming the file when it is missing, not a sound, empty, or has more
    // than two channels.
    static SoundClip load(const AudioDevice& device, const std::filesystem::path& file);
    // The same reading and checks without the device, so that it may run on any thread.
    static PcmSound decodeFile(const std::filesystem::path& file);
    // Hands decoded samples to the device (the main thread's part of a load).
    static SoundClip fromPcm(const AudioDevice& device, const PcmSound& sound);
    // From interleaved samples in −1 … 1 (generated sounds, tests).
    static SoundClip fromSamples(const AudioDevice& device, std::string name, std::span<const float> interleaved,
                                 int channels, int sampleRate);

    ~SoundClip();
    SoundClip(SoundClip&& other) noexcept;
    SoundClip& operator=(SoundClip&& other) noexcept;
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }  // seconds
    std::size_t frames() const { return frames_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    unsigned int buffer() const { return buffer_; }  // the OpenAL buffer name

private:
    SoundClip(AudioContextRef context, std::string name, std::span<const short> interleaved, int channels,
              int sampleRate);

    AudioContextRef context_;
    std::string name_;
    unsigned int buffer_ = 0;
    std::size_t frames_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
};

}  // namespace engine
