#pragma once
// One headless match of a level against a bot, on the game's own runtime: the fight scene
// with the chosen level in a fresh preference store, the bot tapping START on the mission
// dialog and then playing on the on-screen controls until a knock-out or the time limit.
#include <cstdint>
#include <filesystem>
#include <string>

#include "apps/balance/MatchResult.h"

namespace balance {

struct MatchSetup {
    int level = 1;  // from 1
    std::string bot = "idle";
    std::uint64_t seed = 1;
    double fps = 60.0;              // the fixed frame step of the headless run
    double timeLimit = 180.0;       // seconds of fighting before the match counts as undecided
    std::filesystem::path record;   // when set, the bot's input is written there as a recording
    std::filesystem::path assets;   // empty: the shipped assets
    bool draw = false;              // render every frame into a hidden window (needs a display)
};

class BalanceMatch {
public:
    // Throws std::invalid_argument for an unknown bot and engine::LoadError for bad data.
    static MatchResult play(const MatchSetup& setup);
    // The same level and seed run again from a recording in place of the bot, as the runner's
    // --replay does; it must end exactly as the match that was recorded.
    static MatchResult replay(const MatchSetup& setup, const std::filesystem::path& recording);
};

}  // namespace balance
