/*
 * Turns rendered audio into a few numbers that tests can compare, and makes test clips whose level
 * can be worked out beforehand. A test plays a generated tone on a loopback device and then
 * renders a stretch of the mix to measure it. Each measurement moves playback forward by its own
 * length, so the order and duration of the calls are part of a test's timing.
 */
#pragma once
// What the loopback device mixes, measured: tests listen through these numbers.
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"

namespace engine::test {

struct Heard {
    float rms = 0.0f;       // both channels
    float leftRms = 0.0f;
    float rightRms = 0.0f;
    float peak = 0.0f;
};

inline Heard listen(AudioDevice& device, float seconds) {
    // The fraction of a frame is cut off.
    const auto frames = static_cast<std::size_t>(seconds * AudioDevice::kLoopbackRate);
    const std::vector<float> mix = device.render(frames);
    double left = 0.0;
    double right = 0.0;
    Heard heard;
    for (std::size_t i = 0; i < frames; ++i) {
        // The mix is interleaved, left at even and right at odd indices.
        left += static_cast<double>(mix[2 * i]) * mix[2 * i];
        right += static_cast<double>(mix[2 * i + 1]) * mix[2 * i + 1];
        heard.peak = std::max({heard.peak, std::abs(mix[2 * i]), std::abs(mix[2 * i + 1])});
    }
    // Avoids a division by zero when no frames were asked for; the levels are then 0.
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    heard.leftRms = static_cast<float>(std::sqrt(left / n));
    heard.rightRms = static_cast<float>(std::sqrt(right / n));
    heard.rms = static_cast<float>(std::sqrt((left + right) / (2.0 * n)));
    return heard;
}

// A mono sine of the given length and amplitude: a clip whose level is known.
inline std::shared_ptr<const SoundClip> tone(AudioDevice& device, float seconds, float amplitude = 0.5f,
                                            float hz = 440.0f) {
    const auto frames = static_cast<std::size_t>(seconds * 44100.0f);
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // A full sine has an RMS of amplitude / √2, so 0.5 gives about 0.354 before panning.
        samples[i] = amplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / 44100.0f);
    }
    return std::make_shared<const SoundClip>(SoundClip::fromSamples(device, "tone", samples, 1, 44100));
}

}  // namespace engine::test
