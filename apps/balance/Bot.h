#pragma once
// A built-in player for the balance runs. Each frame it looks at the fight as a player sees
// it and works the on-screen controls; it never reaches into either fighter. Its choices come
// from its own generator, seeded per match, so a match plays the same for the same seed.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "apps/balance/FightView.h"
#include "apps/balance/OnScreenControls.h"

namespace balance {

class Bot {
public:
    explicit Bot(std::uint64_t seed) : random_(seed) {}
    virtual ~Bot() = default;

    virtual void act(const FightView& view, OnScreenControls& controls) = 0;

    // The bot of that name ("idle", "spammer", "mixer", "blocker"), or nothing.
    static std::unique_ptr<Bot> make(std::string_view name, std::uint64_t seed);
    static const std::vector<std::string>& names();

protected:
    // Walks (and sidesteps) towards the opponent until it is within `range` along the fight line.
    static bool closeIn(const FightView& view, OnScreenControls& controls, float range);
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937_64 random_;
};

}  // namespace balance
