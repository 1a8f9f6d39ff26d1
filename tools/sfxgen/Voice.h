#pragma once
// A small formant voice for grunts, efforts and groans: a glottal buzz plus breath noise,
// shaped by three vowel resonances that glide over time.
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/sfxgen/Dsp.h"
#include "tools/sfxgen/Random.h"

namespace sfxgen {

// A piecewise-linear value over time (seconds); held flat outside its points.
class Curve {
public:
    Curve(std::initializer_list<std::pair<float, float>> points) : points_(points) {}
    float at(float t) const;

private:
    std::vector<std::pair<float, float>> points_;
};

// Formant frequencies of a vowel (Hz), from averaged adult male speakers.
struct Vowel {
    float f1;
    float f2;
    float f3;

    static constexpr Vowel ah() { return {730, 1090, 2440}; }   // "father"
    static constexpr Vowel uh() { return {640, 1190, 2390}; }   // "hut"
    static constexpr Vowel oh() { return {570, 840, 2410}; }    // "law"
    static constexpr Vowel oo() { return {300, 870, 2240}; }    // "boot"
    static constexpr Vowel eh() { return {530, 1840, 2480}; }   // "bet"
    static constexpr Vowel er() { return {490, 1350, 1690}; }   // "bird"
};

struct VoiceShape {
    float duration = 0.3f;
    Curve pitch{{0.0f, 150.0f}};     // Hz
    Curve loudness{{0.0f, 1.0f}};    // 0 … 1
    Curve breath{{0.0f, 0.1f}};      // share of noise in the source, 0 … 1
    Curve vowelMix{{0.0f, 0.0f}};    // 0 = `from`, 1 = `to`
    Vowel from = Vowel::uh();
    Vowel to = Vowel::uh();
    float formantShift = 1.0f;       // > 1 a smaller throat, < 1 a bigger one
    float jitter = 0.02f;            // slow random pitch wobble, as a share of the pitch
    float roughness = 0.0f;          // period-doubling creak, 0 … 1
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;       // share of the pitch
};

Mono speak(const VoiceShape& shape, Random& random);

}  // namespace sfxgen
