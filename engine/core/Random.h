#pragma once
// The one seeded random generator of a world. Same seed, same sequence, on every platform:
// the mapping to ranges is our own, not the standard library's distributions.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t next();
    float value();                                // [0, 1)
    int range(int minInclusive, int maxExclusive);  // an empty range returns minInclusive
    float range(float minInclusive, float maxInclusive);

private:
    std::uint64_t state_[2]{};
};

}  // namespace engine
