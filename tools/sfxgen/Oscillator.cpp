/*
 * Each waveform call returns the sample at the current phase, then moves the phase on by hz over
 * the sample rate and wraps it into 0 to 1. Saw and square have their jumps rounded by polyBlep to
 * reduce aliasing.
 */
#include "tools/sfxgen/Oscillator.h"

#include <cmath>

#include "tools/sfxgen/Dsp.h"

namespace sfxgen {
namespace {

// Smooths a unit step at phase 0 spread over one sample (dt).
float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float Oscillator::advance(float hz) {
    const float dt = hz / kSampleRate;
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return dt;
}

float Oscillator::sine(float hz) {
    const float out = std::sin(kTwoPi * phase_);
    advance(hz);
    return out;
}

float Oscillator::saw(float hz) {
    const float dt = hz / kSampleRate;
    const float out = 2.0f * phase_ - 1.0f - polyBlep(phase_, dt);
    advance(hz);
    return out;
}

float Oscillator::square(float hz, float width) {
    const float dt = hz / kSampleRate;
    float out = phase_ < width ? 1.0f : -1.0f;
    out += polyBlep(phase_, dt);
    // Moves the falling edge to phase 0, where polyBlep expects it: with width 0.3, phase 0.3
    // becomes 1.0 and wraps to 0.
    float shifted = phase_ + 1.0f - width;
    shifted -= std::floor(shifted);
    out -= polyBlep(shifted, dt);
    advance(hz);
    return out;
}

float Oscillator::triangle(float hz) {
    // A leaky integral of the band-limited square.
    const float dt = hz / kSampleRate;
    const float sq = square(hz);
    // square() has already advanced the phase. The small leak lets any offset die away.
    triangleState_ = 4.0f * dt * sq + (1.0f - 0.0005f) * triangleState_;
    return triangleState_;
}

}  // namespace sfxgen
