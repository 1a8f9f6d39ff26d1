#pragma once
// A state-variable filter (trapezoidal, after Simper): stable while its cut-off moves every
// sample, which the sweeps in whooshes and the bass line need.

namespace sfxgen {

class Filter {
public:
    enum class Mode { Lowpass, Bandpass, Highpass };

    Filter(Mode mode, float cutoffHz, float q = 0.707f);

    void setCutoff(float cutoffHz);
    void setQ(float q);
    float process(float input);

private:
    void update();

    Mode mode_;
    float cutoff_;
    float q_;
    float k_ = 0.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

}  // namespace sfxgen
