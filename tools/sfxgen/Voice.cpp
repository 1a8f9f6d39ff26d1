/*
 * Turns a VoiceShape into mono samples, one at a time. For each sample the shape's curves are read
 * at the current time, a saw wave and filtered noise are mixed into one source, and three parallel
 * bandpass filters colour it. The oscillators and filters live for one call, so calls share
 * nothing but the random generator passed in.
 */
#include "tools/sfxgen/Voice.h"

#include <cmath>

#include "tools/sfxgen/Filter.h"
#include "tools/sfxgen/Oscillator.h"

namespace sfxgen {

float Curve::at(float t) const {
    if (points_.empty()) return 0.0f;
    if (t <= points_.front().first) return points_.front().second;
    // The points must ascend in time, as the first one at or after t ends the segment. With (0,
    // 150) and (0.2, 100), t = 0.05 gives u = 0.25 and 137.5.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return v0 + (v1 - v0) * u;
        }
    }
    return points_.back().second;
}

Mono speak(const VoiceShape& shape, Random& random) {
    const std::size_t n = samplesFor(shape.duration);
    Mono out(n, 0.0f);

    Oscillator glottis;
    Oscillator creak;
    Oscillator vibrato;
    Filter tilt(Filter::Mode::Lowpass, 1800.0f, 0.5f);
    Filter breathColour(Filter::Mode::Highpass, 600.0f, 0.6f);
    Filter f1(Filter::Mode::Bandpass, 600.0f, 8.0f);
    Filter f2(Filter::Mode::Bandpass, 1200.0f, 12.0f);
    Filter f3(Filter::Mode::Bandpass, 2400.0f, 18.0f);
    Filter wobble(Filter::Mode::Lowpass, 12.0f, 0.7f);

    for (std::size_t i = 0; i < n; ++i) {
        const float t = timeOf(i);
        const float wob = wobble.process(random.bipolar()) * 6.0f;  // slow, about ±1
        float hz = shape.pitch.at(t) * (1.0f + shape.jitter * wob);
        hz *= 1.0f + shape.vibratoDepth * vibrato.sine(shape.vibratoHz);

        float buzz = tilt.process(glottis.saw(hz));
        if (shape.roughness > 0.0f) {
            // Every other period louder: the "creaky" voice of effort and pain.
            buzz *= 1.0f + shape.roughness * creak.square(hz * 0.5f);
        }
        // The second random draw of the sample, after the wobble's; changing their number or order
        // changes the sound made from a given seed.
        const float noise = breathColour.process(random.bipolar());
        const float b = shape.breath.at(t);
        const float source = buzz * (1.0f - b) + noise * b * 1.6f;

        const float m = shape.vowelMix.at(t);
        const float s = shape.formantShift;
        f1.setCutoff(s * (shape.from.f1 + (shape.to.f1 - shape.from.f1) * m));
        f2.setCutoff(s * (shape.from.f2 + (shape.to.f2 - shape.from.f2) * m));
        f3.setCutoff(s * (shape.from.f3 + (shape.to.f3 - shape.from.f3) * m));
        const float voiced = f1.process(source) + 0.6f * f2.process(source) + 0.3f * f3.process(source);
        out[i] = voiced * shape.loudness.at(t);
    }
    return out;
}

}  // namespace sfxgen
