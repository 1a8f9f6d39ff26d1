/*
 * Turns the command line into checked options, and those into the list of matches to play.
 * parseBalanceOptions() lets CLI11 fill in the plain values, then checks the level and bot lists
 * and the folders itself, and returns an exit code at the first problem. setups() relies on that
 * work and crosses levels, bots and seeds without checking again.
 */
#include "apps/balance/BalanceOptions.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "apps/balance/Bot.h"
#include "apps/knockout/CommandLine.h"

namespace balance {

namespace {
constexpr int kLevels = 10;
}  // namespace

// Two levels, four bots and 50 matches make 400 setups. Match i has the same seed for every level
// and bot, so bots can be compared on equal seeds. The record path is left empty, so play() writes
// no recording.
std::vector<MatchSetup> BalanceOptions::setups() const {
    std::vector<MatchSetup> all;
    for (const int level : levels)
        for (const std::string& bot : bots)
            for (int i = 0; i < matches; ++i) {
                MatchSetup s;
                s.level = level;
                s.bot = bot;
                s.seed = firstSeed + static_cast<std::uint64_t>(i);
                s.fps = fps;
                s.timeLimit = timeLimit;
                s.assets = assets;
                s.draw = draw;
                all.push_back(s);
            }
    return all;
}

// Reads comma-separated parts, each a number or a range, and keeps first-seen order without
// repeats: "1-3,2,5" gives 1, 2, 3, 5. One bad part refuses the whole list, and so does a backward
// range such as "5-3".
std::optional<std::vector<int>> parseLevelList(const std::string& text, int highest) {
    std::vector<int> levels;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        // Without a dash, find() gives npos, substr() takes the whole part, and the range starts
        // and ends at the same number.
        const auto dash = part.find('-');
        const auto first = knockout::cli::wholeNumber(part.substr(0, dash), 1, highest);
        const auto last = dash == std::string::npos ? first : knockout::cli::wholeNumber(part.substr(dash + 1), 1, highest);
        if (!first || !last || *last < *first) return std::nullopt;
        for (long l = *first; l <= *last; ++l)
            if (std::find(levels.begin(), levels.end(), l) == levels.end()) levels.push_back(static_cast<int>(l));
    }
    if (levels.empty()) return std::nullopt;
    return levels;
}

std::optional<int> parseBalanceOptions(int argc, char** argv, BalanceOptions& out) {
    namespace cli = knockout::cli;
    CLI::App app{"knockout-balance: headless matches of every level against built-in bots, into a CSV"};
    std::string levels = "1-10";
    std::string bots = "idle,spammer,mixer,blocker";
    app.add_option("--levels", levels, "levels to play, e.g. 1-10 or 1,3,5-7 (default 1-10)");
    app.add_option("--bots", bots, "bots, comma-separated: idle, spammer, mixer, blocker (default all)");
    cli::addNumber(app, "--matches", out.matches, 1, 100000, "matches per level and bot (default 50)");
    // Half the 64-bit range as the top seed leaves ample room for adding the match index without
    // wrapping round.
    cli::addNumber(app, "--seed", out.firstSeed, 0, UINT64_MAX / 2, "seed of each level's and bot's first match (default 1)");
    cli::addText(app, "--out", out.out, "folder for results.csv (made when missing)")->required();
    cli::addText(app, "--assets", out.assets, "asset folder (default: the shipped assets)");
    app.add_flag("--draw", out.draw, "draw every frame into a hidden window, as a played match would (needs a display)");
    cli::addNumber(app, "--jobs", out.jobs, 0, 1024, "matches at once (default: one per core)");
    cli::addNumber(app, "--fps", out.fps, 10.0, 240.0, "frames per game second of the headless runs (default 60)");
    cli::addNumber(app, "--time-limit", out.timeLimit, 5.0, 3600.0,
                   "seconds of fighting before a match counts as undecided (default 180)");
    if (auto code = cli::parse(app, argc, argv)) return code;

    auto levelList = parseLevelList(levels, kLevels);
    if (!levelList) return cli::refuse("--levels: expected levels from 1 to 10 such as 1-10 or 1,3,5-7, not " + cli::quoted(levels));
    out.levels = *levelList;
    out.bots.clear();
    std::stringstream in(bots);
    for (std::string bot; std::getline(in, bot, ',');) {
        // The bot made here is thrown away; it only proves that the name is known before any match
        // starts.
        if (!Bot::make(bot, 0)) return cli::refuse("--bots: unknown bot " + cli::quoted(bot) + " (idle, spammer, mixer, blocker)");
        if (std::find(out.bots.begin(), out.bots.end(), bot) == out.bots.end()) out.bots.push_back(bot);
    }
    if (out.bots.empty()) return cli::refuse("--bots: name at least one bot (idle, spammer, mixer, blocker)");
    std::error_code error;
    if (std::filesystem::exists(out.out, error) && !std::filesystem::is_directory(out.out, error))
        return cli::refuse("--out: " + cli::quoted(out.out) + " is not a folder");
    if (!out.assets.empty() && !std::filesystem::is_directory(out.assets, error))
        return cli::refuse("--assets: there is no folder " + cli::quoted(out.assets));
    // hardware_concurrency() may return 0 when the core count is unknown, so at least one job is
    // set.
    if (out.jobs == 0) out.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::nullopt;
}

}  // namespace balance
