#pragma once
// A one-line progress bar on the terminal: redrawn in place on a terminal, a few plain lines
// when the output is a file.
#include <chrono>
#include <cstdio>

namespace balance {

class ProgressBar {
public:
    ProgressBar(std::FILE* out, int total);
    void advance(int done);
    void finish();

private:
    void draw(int done);

    std::FILE* out_;
    int total_;
    bool terminal_;
    int lastTenth_ = -1;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace balance
