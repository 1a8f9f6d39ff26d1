#pragma once
// The outcome of one balance match: one line of the CSV.
#include <cstdint>
#include <string>

namespace balance {

struct MatchResult {
    int level = 1;             // as the level selection counts, from 1
    std::string bot;
    std::uint64_t seed = 0;
    std::string winner = "none";  // "player", "opponent", or "none" when the time ran out
    double fightSeconds = 0;      // game time from the end of the opening hold to the knock-out
    int playerHealth = 100;       // percent left on each health bar
    int opponentHealth = 100;
    int playerBlows = 0;          // blows the player landed (the opponent's health went down)
    int opponentBlows = 0;        // blows the opponent landed

    static const char* csvHeader();
    std::string csvLine() const;
    // Reads a line written by csvLine(); throws std::runtime_error quoting a bad one.
    static MatchResult parse(const std::string& line);
    friend bool operator==(const MatchResult&, const MatchResult&) = default;
};

}  // namespace balance
