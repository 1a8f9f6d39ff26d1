/*
 * Both sides get the same mono sum, and only their different line lengths make left and right
 * differ. The lines keep their content between calls, so a second process() on one object starts
 * with the earlier tail still ringing.
 */
#include "tools/sfxgen/Reverb.h"

namespace sfxgen {
namespace {

constexpr int kCombTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassTunings[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

}  // namespace

// Feedback stays below 1 for roomSize up to 1 (0.98), so the tail dies out; 0.6 gives 0.868.
Reverb::Reverb(float roomSize, float damping)
    : feedback_(0.7f + 0.28f * roomSize),
      damping_(0.4f * damping),
      left_(makeSide(0)),
      right_(makeSide(kStereoSpread)) {}

Reverb::Side Reverb::makeSide(int spread) {
    Side side;
    for (const int t : kCombTunings) side.combs.push_back({std::vector<float>(t + spread, 0.0f)});
    for (const int t : kAllPassTunings) side.allPasses.push_back({std::vector<float>(t + spread, 0.0f)});
    return side;
}

float Reverb::processSample(Side& side, float input) const {
    float out = 0.0f;
    const float in = input * 0.015f;
    for (Comb& c : side.combs) {
        const float y = c.line[c.pos];
        // A one-pole low-pass inside the loop: each pass takes more from the highs, so the tail
        // darkens as it fades.
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (AllPass& a : side.allPasses) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = out + buffered * 0.5f;
        a.pos = (a.pos + 1) % a.line.size();
        out = buffered - out;
    }
    return out;
}

Stereo Reverb::process(const Stereo& input) {
    Stereo wet(input.frames());
    for (std::size_t i = 0; i < input.frames(); ++i) {
        const float mono = 0.5f * (input.left[i] + input.right[i]);
        wet.left[i] = processSample(left_, mono);
        wet.right[i] = processSample(right_, mono);
    }
    return wet;
}

Mono Reverb::process(const Mono& input) {
    Mono wet(input.size(), 0.0f);
    // Mono runs through the left side alone.
    for (std::size_t i = 0; i < input.size(); ++i) wet[i] = processSample(left_, input[i]);
    return wet;
}

}  // namespace sfxgen
