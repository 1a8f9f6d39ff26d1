#pragma once
// Opens web and store links in the system's handler. Links can come from remote
// configuration, so only http, https and market links are accepted, and the handler is
// started directly with the link as its one argument: no shell ever sees the text.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

// True for an http://, https:// or market:// link (scheme in any case) with something after
// the scheme, no whitespace or control characters, and at most 2048 bytes.
bool isAllowedLink(std::string_view url);

class LinkOpener {
public:
    explicit LinkOpener(std::string program = "xdg-open");
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // False, with a log line saying why, when the link is refused or the handler cannot start.
    bool open(std::string_view url);
    // Collects handlers that have finished, so that none lingers as a zombie.
    void reapFinished();
    const std::string& program() const { return program_; }

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace engine
