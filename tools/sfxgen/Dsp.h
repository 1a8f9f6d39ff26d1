#pragma once
// Plain sample buffers and the envelope and level helpers every recipe uses.
#include <cstddef>
#include <vector>

namespace sfxgen {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

using Mono = std::vector<float>;

// Interleaved-free stereo: two equal-length channels.
struct Stereo {
    Mono left;
    Mono right;
    explicit Stereo(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t frames() const { return left.size(); }
};

std::size_t samplesFor(float seconds);
float timeOf(std::size_t sample);

float dbToGain(float db);
float gainToDb(float gain);
float midiToHz(float note);

// Exponential decay with time constant tau (seconds): 1 at t = 0, 1/e at t = tau.
float decay(float t, float tau);
// A linear attack to 1 over `attack` seconds, then an exponential decay.
float attackDecay(float t, float attack, float tau);
// Attack, decay to sustain, hold while the gate is open, then release (all in seconds).
float adsr(float t, float attack, float decayTime, float sustain, float gate, float release);

// Adds `src` × gain into `dst` starting at sample `offset`, growing `dst` when needed.
void mixInto(Mono& dst, const Mono& src, std::size_t offset, float gain = 1.0f);
void mixInto(Stereo& dst, const Mono& src, std::size_t offset, float gain, float pan);

float peakOf(const Mono& signal);
float rmsOf(const Mono& signal);
void scale(Mono& signal, float gain);
// Soft saturation; `drive` 1 is gentle, 4 is crunchy.
void saturate(Mono& signal, float drive);
// Removes DC and sub-audio rumble that would waste headroom.
void removeDc(Mono& signal);
void fadeOut(Mono& signal, float seconds);
void fadeIn(Mono& signal, float seconds);
// Scales so that the loudest sample sits at `peakDb` dBFS.
void normalise(Mono& signal, float peakDb);
void normalise(Stereo& signal, float peakDb);

}  // namespace sfxgen
