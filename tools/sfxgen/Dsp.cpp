/*
 * Turns seconds, decibels and MIDI notes into the units synthesis needs, shapes envelopes, and
 * layers and levels sample buffers. Recipes evaluate an envelope at the time of each sample, mix
 * the results into one buffer, then process that buffer in place. Nothing is kept between calls,
 * so a signal has to be passed whole: filter memory and peak measurements start afresh each time.
 */
#include "tools/sfxgen/Dsp.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

// Negative durations clamp to zero before the unsigned cast; 0.0015 s is 66.15 samples and rounds
// to 66.
std::size_t samplesFor(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kSampleRate));
}

float timeOf(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }

float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
// Zero gain has no logarithm, so silence reports a -200 dB floor.
float gainToDb(float gain) { return gain > 0.0f ? 20.0f * std::log10(gain) : -200.0f; }
float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

// Both branches meet at 1 when t equals attack, so there is no click; a zero attack never reaches
// the division.
float attackDecay(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float adsr(float t, float attack, float decayTime, float sustain, float gate, float release) {
    if (t < 0.0f) return 0.0f;
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        const float d = (u - attack) / decayTime;
        // The factor 3 leaves about 5% of the drop after decayTime: with sustain 0.5 the level is
        // then about 0.525.
        return sustain + (1.0f - sustain) * std::exp(-3.0f * d);
    };
    if (t < gate) return held(t);
    const float r = (t - gate) / release;
    // Release starts from the level reached at the gate, even mid-attack, so it doesn't jump;
    // halfway through, a quarter of that level remains.
    return r >= 1.0f ? 0.0f : held(gate) * (1.0f - r) * (1.0f - r);
}

void mixInto(Mono& dst, const Mono& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

// Unlike the mono version, this never grows dst: whatever runs past its end is dropped.
void mixInto(Stereo& dst, const Mono& src, std::size_t offset, float gain, float pan) {
    // Constant-power pan, -1 left … 1 right.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    // The root of 2 restores unity at centre, where cos(45°) is 0.707; hard left gives 1.414 and
    // 0.
    const float gl = gain * std::cos(angle) * std::sqrt(2.0f);
    const float gr = gain * std::sin(angle) * std::sqrt(2.0f);
    const std::size_t end = std::min(dst.frames(), offset + src.size());
    for (std::size_t i = offset; i < end; ++i) {
        dst.left[i] += src[i - offset] * gl;
        dst.right[i] += src[i - offset] * gr;
    }
}

float peakOf(const Mono& signal) {
    float peak = 0.0f;
    for (const float s : signal) peak = std::max(peak, std::abs(s));
    return peak;
}

float rmsOf(const Mono& signal) {
    if (signal.empty()) return 0.0f;
    double sum = 0.0;
    // Summing in double keeps small squares from being lost in a long signal's total.
    for (const float s : signal) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

void scale(Mono& signal, float gain) {
    for (float& s : signal) s *= gain;
}

void saturate(Mono& signal, float drive) {
    // Dividing by tanh(drive) maps full scale back to full scale, while quieter samples come out
    // louder.
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : signal) s = std::tanh(s * drive) * norm;
}

void removeDc(Mono& signal) {
    // One-pole high-pass at about 20 Hz.
    const float r = 1.0f - kTwoPi * 20.0f / kSampleRate;
    float x1 = 0.0f;
    float y1 = 0.0f;
    for (float& s : signal) {
        // A constant input cancels in s - x1, and the remainder decays by r, about 0.997 per
        // sample.
        const float y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        s = y;
    }
}

void fadeOut(Mono& signal, float seconds) {
    const std::size_t n = std::min(signal.size(), samplesFor(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        // Counts back from the end, so the last sample is multiplied by exactly 0.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void fadeIn(Mono& signal, float seconds) {
    const std::size_t n = std::min(signal.size(), samplesFor(seconds));
    for (std::size_t i = 0; i < n; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void normalise(Mono& signal, float peakDb) {
    const float peak = peakOf(signal);
    // A silent signal stays as it is, which avoids dividing by zero.
    if (peak > 0.0f) scale(signal, dbToGain(peakDb) / peak);
}

void normalise(Stereo& signal, float peakDb) {
    // One gain from the louder channel keeps the stereo balance.
    const float peak = std::max(peakOf(signal.left), peakOf(signal.right));
    if (peak <= 0.0f) return;
    const float gain = dbToGain(peakDb) / peak;
    scale(signal.left, gain);
    scale(signal.right, gain);
}

}  // namespace sfxgen
