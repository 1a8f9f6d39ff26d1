// knockout-balance: plays every chosen level against every chosen bot, headless, many
// matches at once, and writes DIR/results.csv (one line a match, in a fixed order, so the
// same seeds give the same file). apps/balance/charts.py turns it into charts.
//
// Exit codes: 0 done; 2 a bad command line; 1 a match or the output failed.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "apps/balance/BalanceOptions.h"
#include "apps/balance/ParallelMatches.h"
#include "apps/balance/ProgressBar.h"

int main(int argc, char** argv) {
    balance::BalanceOptions options;
    if (auto exitCode = balance::parseBalanceOptions(argc, argv, options)) return *exitCode;
    const std::vector<balance::MatchSetup> setups = options.setups();
    try {
        std::filesystem::create_directories(options.out);
        const std::filesystem::path csv = std::filesystem::path(options.out) / "results.csv";
        std::ofstream file(csv);
        if (!file) throw std::runtime_error("cannot write " + csv.string());

        const auto started = std::chrono::steady_clock::now();
        balance::ProgressBar bar(stderr, static_cast<int>(setups.size()));
        const auto results = balance::ParallelMatches::run(setups, options.jobs, [&](int done) { bar.advance(done); });
        bar.finish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        file << balance::MatchResult::csvHeader() << '\n';
        for (const auto& r : results) file << r.csvLine() << '\n';
        file.close();
        if (!file) throw std::runtime_error("cannot write " + csv.string());
        std::fprintf(stderr, "%zu matches in %.1f s on %d workers (%.1f matches/s): %s\n", results.size(), seconds,
                     options.jobs, results.size() / seconds, csv.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\nerror: %s\n", e.what());
        return 1;
    }
    return 0;
}
