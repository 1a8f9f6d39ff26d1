#pragma once
// A small Schroeder–Moorer room (eight damped combs, four all-passes per side) for the music
// bus and the tails of a few effects.
#include <vector>

#include "tools/sfxgen/Dsp.h"

namespace sfxgen {

class Reverb {
public:
    // roomSize 0 … 1 sets the decay, damping 0 … 1 darkens the tail.
    Reverb(float roomSize, float damping);

    // Returns the wet signal only; the caller mixes it with the dry one.
    Stereo process(const Stereo& input);
    Mono process(const Mono& input);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    static Side makeSide(int spread);
    float processSample(Side& side, float input) const;

    float feedback_;
    float damping_;
    Side left_;
    Side right_;
};

}  // namespace sfxgen
