/*
 * Turns a cut-off and a Q into coefficients, then runs samples through two integrator states. Both
 * setters recompute the coefficients but leave the states alone, so a sweep carries on without a
 * restart.
 */
#include "tools/sfxgen/Filter.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/Dsp.h"

namespace sfxgen {

Filter::Filter(Mode mode, float cutoffHz, float q) : mode_(mode), cutoff_(cutoffHz), q_(q) {
    update();
}

void Filter::setCutoff(float cutoffHz) {
    if (cutoffHz == cutoff_) return;
    cutoff_ = cutoffHz;
    update();
}

void Filter::setQ(float q) {
    q_ = q;
    update();
}

void Filter::update() {
    // Keeps fc under half the sample rate, where the tangent would shoot off to infinity, and
    // above zero.
    const float fc = std::clamp(cutoff_, 10.0f, 0.49f * kSampleRate);
    const float g = std::tan(kPi * fc / kSampleRate);
    k_ = 1.0f / std::max(q_, 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Filter::process(float input) {
    const float v3 = input - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case Mode::Lowpass: return v2;
        case Mode::Bandpass: return v1 * k_;  // unity gain at the centre
        case Mode::Highpass: return input - k_ * v1 - v2;
    }
    return v2;
}

}  // namespace sfxgen
