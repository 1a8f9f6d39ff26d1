/*
 * Shows how many matches are finished: a bar redrawn on one line for a terminal, otherwise a plain
 * line each time another tenth is reached.
 */
#include "apps/balance/ProgressBar.h"

#include <unistd.h>

#include <string>

namespace balance {

// A total of zero or less becomes 1, because the progress arithmetic divides by it.
ProgressBar::ProgressBar(std::FILE* out, int total)
    : out_(out), total_(total > 0 ? total : 1), terminal_(::isatty(::fileno(out)) != 0) {}

void ProgressBar::advance(int done) {
    if (terminal_) {
        draw(done);
        return;
    }
    // With 250 matches, 24 done gives 0 and 25 gives 1; lastTenth_ starts at -1, so the first call
    // prints too.
    const int tenth = done * 10 / total_;
    if (tenth != lastTenth_) {
        lastTenth_ = tenth;
        std::fprintf(out_, "%d / %d matches\n", done, total_);
    }
}

void ProgressBar::draw(int done) {
    constexpr int kWidth = 40;
    const int filled = done * kWidth / total_;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double rate = seconds > 0 ? done / seconds : 0;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '-');
    std::fprintf(out_, "\r[%s] %d/%d matches  %.1f/s  %.0f s", bar.c_str(), done, total_, rate, seconds);
    std::fflush(out_);
}

void ProgressBar::finish() {
    if (terminal_) std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace balance
