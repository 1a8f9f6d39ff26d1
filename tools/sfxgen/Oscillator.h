#pragma once
// Band-limited oscillators (polyBLEP edges) for the music, and a sine for tones and thumps.
// The frequency is given per sample so glides and vibrato are free.

namespace sfxgen {

class Oscillator {
public:
    explicit Oscillator(float startPhase = 0.0f) : phase_(startPhase) {}

    float sine(float hz);
    float saw(float hz);
    float square(float hz, float width = 0.5f);
    float triangle(float hz);

private:
    float advance(float hz);  // returns the phase increment of this sample

    float phase_;
    float triangleState_ = 0.0f;
};

}  // namespace sfxgen
