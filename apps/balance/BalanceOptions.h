#pragma once
// The balance tool's command line:
//   knockout-balance --levels 1-10 --bots idle,spammer,mixer,blocker --matches 50 --out DIR
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/balance/BalanceMatch.h"

namespace balance {

struct BalanceOptions {
    std::vector<int> levels;        // from 1
    std::vector<std::string> bots;
    int matches = 50;               // per level and bot
    std::uint64_t firstSeed = 1;    // match i of every level and bot plays with seed firstSeed + i
    std::string out;                // folder for results.csv
    std::string assets;             // empty: the shipped assets
    bool draw = false;              // draw the matches too, into hidden windows
    int jobs = 0;                   // worker processes; 0: one per core
    double fps = 60.0;
    double timeLimit = 180.0;

    // Every match to play, level by level, bot by bot, seed by seed.
    std::vector<MatchSetup> setups() const;
};

// "1-10", "3", "1,4,7-9": the levels, each from 1 to `highest`; nothing for a bad list.
std::optional<std::vector<int>> parseLevelList(const std::string& text, int highest);

// Parses argv; on --help or an error prints the usage or the problem and returns the exit code.
std::optional<int> parseBalanceOptions(int argc, char** argv, BalanceOptions& out);

}  // namespace balance
