/*
 * Checks a link, then starts the handler program as a child process with the link as its argument.
 * Each started child's pid is kept until a later open() or the destructor finds it finished and
 * collects it, so opening a link does not wait for the handler.
 */
#include "engine/platform/LinkOpener.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::size_t kMaxLinkLength = 2048;

// Only the text is folded to lower case, so the prefix must be given in lower case already.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Shown in log lines; a hostile link must not be able to flood or break the log.
std::string shown(std::string_view url) {
    std::string out;
    // The cut comes first: a 250-byte link gives 200 characters and then "...". Control and
    // non-ASCII bytes each become one '?'.
    for (char c : url.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) ? '?' : c;
    if (url.size() > 200) out += "...";
    return out;
}

}  // namespace

bool isAllowedLink(std::string_view url) {
    if (url.empty() || url.size() > kMaxLinkLength) return false;
    // Printable ASCII only: bytes beyond it carry look-alike letters and direction overrides
    // (U+202E) that make a link read as another. International links arrive percent-encoded.
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) return false;
    }
    static constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
    return std::any_of(schemes.begin(), schemes.end(), [&](std::string_view scheme) {
        return startsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

LinkOpener::LinkOpener(std::string program) : program_(std::move(program)) {}

LinkOpener::~LinkOpener() { reapFinished(); }

bool LinkOpener::open(std::string_view url) {
    reapFinished();
    if (url.empty()) {
        Log::warning("refused to open an empty link");
        return false;
    }
    if (!isAllowedLink(url)) {
        Log::warning("refused to open link '" + shown(url) + "': only http, https and market links are allowed");
        return false;
    }
    // posix_spawnp takes non-const char pointers, so the program and the link are copied into
    // writable strings that live until the call returns. The null entry ends the argument list.
    std::string program = program_;
    std::string argument(url);
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::error("cannot start the link opener '" + program_ + "': " + std::strerror(error));
        return false;
    }
    children_.push_back(pid);
    Log::info("opening link '" + shown(url) + "'");
    return true;
}

void LinkOpener::reapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // With WNOHANG, waitpid returns 0 for a child still running, which stays in the list.
        // ECHILD means there is no such child left to wait for, so its pid is dropped too.
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace engine
