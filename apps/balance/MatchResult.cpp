/*
 * Writes a match outcome as one comma-separated line and reads it back, with the same nine fields
 * in the same order in the header, the writer and the parser.
 */
#include "apps/balance/MatchResult.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace balance {

const char* MatchResult::csvHeader() {
    return "level,bot,seed,winner,fight_seconds,player_health,opponent_health,player_blows,opponent_blows";
}

std::string MatchResult::csvLine() const {
    // Text goes in unquoted, so a comma in a bot name would give ten fields and parse() would
    // refuse the line.
    return fmt::format("{},{},{},{},{:.2f},{},{},{},{}", level, bot, seed, winner, fightSeconds, playerHealth,
                       opponentHealth, playerBlows, opponentBlows);
}

}  // namespace balance

namespace balance {

MatchResult MatchResult::parse(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    const auto bad = [&] { return std::runtime_error("not a result line: '" + line + "'"); };
    if (fields.size() != 9) throw bad();
    // stoi() and its kin throw invalid_argument or out_of_range, both logic_errors, which are
    // turned into the one runtime_error promised to callers.
    try {
        MatchResult r;
        r.level = std::stoi(fields[0]);
        r.bot = fields[1];
        r.seed = std::stoull(fields[2]);
        r.winner = fields[3];
        r.fightSeconds = std::stod(fields[4]);
        r.playerHealth = std::stoi(fields[5]);
        r.opponentHealth = std::stoi(fields[6]);
        r.playerBlows = std::stoi(fields[7]);
        r.opponentBlows = std::stoi(fields[8]);
        return r;
    } catch (const std::logic_error&) {
        throw bad();
    }
}

}  // namespace balance
