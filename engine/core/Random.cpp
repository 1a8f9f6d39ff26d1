/*
 * Derives a repeatable stream of numbers from one 64-bit seed: reseed() fills two state words,
 * next() advances them, and the other methods scale one draw of next() to a range.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
    // The seed is a by-value copy that splitmix advances, so the two calls yield different words.
    state_[0] = splitmix(seed);
    state_[1] = splitmix(seed);
}

// xoroshiro128+
std::uint32_t Random::next() {
    const std::uint64_t s0 = state_[0];
    std::uint64_t s1 = state_[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    return static_cast<std::uint32_t>(result >> 32);
}

float Random::value() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high half of the product scales the draw without a division: with span 6, a draw of
    // 0x80000000 gives offset 3.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>((std::uint64_t{next()} * span) >> 32));
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
