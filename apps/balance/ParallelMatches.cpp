/*
 * Plays each match in a forked process of its own and gathers the results over pipes. run() keeps
 * up to the given number of workers going, waits for output with poll(), and takes end of file on
 * a pipe as the sign that its worker has finished. A child sends one text line, either a CSV
 * result or an error message. The first failure ends the whole run with an exception.
 */
#include "apps/balance/ParallelMatches.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>


namespace balance {

namespace {

struct Running {
    pid_t pid = -1;
    int pipe = -1;
    std::size_t match = 0;
    std::string answer;
};

// In the child: one match, its CSV line (or "error: …") down the pipe, and out.
[[noreturn]] void playInChild(const MatchSetup& setup, int pipe) {
    std::string answer;
    try {
        answer = BalanceMatch::play(setup).csvLine();
    } catch (const std::exception& e) {
        answer = std::string("error: ") + e.what();
    }
    answer += '\n';
    std::size_t sent = 0;
    while (sent < answer.size()) {
        // write() may take only part of the answer, so the loop goes on from what was sent.
        const ssize_t n = ::write(pipe, answer.data() + sent, answer.size() - sent);
        if (n <= 0 && errno != EINTR) ::_exit(3);
        if (n > 0) sent += static_cast<std::size_t>(n);
    }
    ::_exit(0);
}

Running start(const std::vector<MatchSetup>& setups, std::size_t match) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    // Output still buffered at the fork would be copied into the child and could appear twice, so
    // it is flushed first.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
    if (pid == 0) {
        ::close(fds[0]);
        playInChild(setups[match], fds[1]);
    }
    ::close(fds[1]);
    // With the parent's write end closed, the child holds the last one, and its exit is what
    // brings end of file.
    return {pid, fds[0], match, {}};
}

std::string describe(const MatchSetup& s) {
    return "level " + std::to_string(s.level) + ", bot " + s.bot + ", seed " + std::to_string(s.seed);
}

}  // namespace

std::vector<MatchResult> ParallelMatches::run(const std::vector<MatchSetup>& setups, int workers,
                                              const Progress& progress) {
    std::vector<MatchResult> results(setups.size());
    std::vector<Running> running;
    std::size_t next = 0;
    int done = 0;
    while (done < static_cast<int>(setups.size())) {
        while (next < setups.size() && static_cast<int>(running.size()) < workers) running.push_back(start(setups, next++));
        std::vector<pollfd> fds;
        for (const Running& r : running) fds.push_back({r.pipe, POLLIN, 0});
        // An interrupted poll() leaves revents at 0, so the pass below does nothing and the loop
        // waits again.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            throw std::runtime_error(std::string("waiting for the workers failed: ") + std::strerror(errno));
        // Going backwards lets a finished worker be erased without shifting the entries still to
        // be visited, so fds[i] keeps matching running[i].
        for (std::size_t i = running.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Running& r = running[i];
            char buffer[512];
            const ssize_t n = ::read(r.pipe, buffer, sizeof buffer);
            if (n > 0) {
                r.answer.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            ::close(r.pipe);
            int status = 0;
            ::waitpid(r.pid, &status, 0);
            const MatchSetup& setup = setups[r.match];
            if (r.answer.rfind("error: ", 0) == 0 || r.answer.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                for (const Running& other : running)
                    if (other.pid != r.pid) ::kill(other.pid, SIGTERM);
                std::string why = r.answer.empty() ? "the worker died (status " + std::to_string(status) + ")"
                                                   : r.answer.substr(0, r.answer.find('\n'));
                if (why.rfind("error: ", 0) == 0) why.erase(0, 7);
                throw std::runtime_error("match " + describe(setup) + " failed: " + why);
            }
            // Stored by the match's own index, so results follow the order of setups, not the
            // order of finishing.
            results[r.match] = MatchResult::parse(r.answer.substr(0, r.answer.find('\n')));
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            ++done;
            if (progress) progress(done);
        }
    }
    return results;
}

}  // namespace balance
