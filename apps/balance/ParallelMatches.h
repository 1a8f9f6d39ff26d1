#pragma once
// Plays many matches side by side, each in a process of its own: the game keeps run-wide
// state in static holders, so a fresh process per match is what makes each one start as a
// new launch of the app, and its result depends on its seed alone.
#include <functional>
#include <vector>

#include "apps/balance/BalanceMatch.h"

namespace balance {

class ParallelMatches {
public:
    // Called in the parent after each finished match, with the count so far.
    using Progress = std::function<void(int done)>;

    // Results in the order of `setups`, whatever order the workers finish in. Throws
    // std::runtime_error naming the match when one fails.
    static std::vector<MatchResult> run(const std::vector<MatchSetup>& setups, int workers, const Progress& progress);
};

}  // namespace balance
