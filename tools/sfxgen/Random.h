#pragma once
// A small PCG32 generator: every sound has its own fixed seed, so a run of the generator
// writes the same samples on every machine (no std::uniform_*_distribution, whose output
// differs between standard libraries).
#include <cstdint>
#include <string_view>

namespace sfxgen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(0) {
        next();
        state_ += seed;
        next();
    }

    // A seed derived from a sound's name, so recipes do not depend on the order they run in.
    static std::uint64_t seedFor(std::string_view name) {
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return hash;
    }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ull + 1442695040888963407ull;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // [0, 1)
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    // [-1, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

}  // namespace sfxgen
