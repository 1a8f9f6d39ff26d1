/*
 * Checks which links may be opened and how an accepted one reaches the handler program. Small
 * shell scripts written to a temporary folder stand in for the system's opener and leave files
 * behind as evidence that they ran and of what they were given. The handler runs apart from the
 * test, so the tests wait or poll for those files. Refusals and start failures are checked through
 * both the return value and the log.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/LinkOpener.h"

namespace {

TEST(LinkOpener, AcceptsOnlyHttpHttpsAndMarketLinks) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The oversized row is 8 + 2100 = 2108 bytes long; it shows that a limit exists, not where it
    // lies.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1&r=2#frag", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.knockoutarena.game", true},
        {"", false},
        {"https://", false},                         // nothing after the scheme
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpx://example.com", false},
        {"example.com", false},
        {" https://example.com", false},             // leading space
        {"https://example.com/a b", false},          // whitespace inside
        {"https://example.com/\nrm -rf ~", false},   // control character
        {"-https://example.com", false},             // would read as an option
        {"https://" + std::string(2100, 'a'), false},  // oversized
        {"https://example.com/\u202Egpj.exe", false},   // right-to-left override
        {"https://ex\u0430mple.com", false},             // Cyrillic a, a look-alike host
        {"https://example.com/caf%C3%A9", true},         // percent-encoded stays allowed
        {"https://example.com/\x80", false},             // a stray byte above ASCII
    };
    for (const Case& c : cases) EXPECT_EQ(engine::isAllowedLink(c.url), c.allowed) << "'" << c.url << "'";
}

TEST(LinkOpener, RefusedLinksAreLoggedAndNothingStarts) {
    const auto dir = std::filesystem::temp_directory_path() / "ka_link_refused";
    // Clears what an earlier run left, as an old marker would look like a handler that had
    // started.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto marker = dir / "started";
    const auto script = dir / "opener.sh";
    // The script's one effect is to create the marker, so the marker exists only if the handler
    // ran.
    std::ofstream(script) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    engine::LinkOpener opener(script.string());
    engine::LogCapture capture;
    EXPECT_FALSE(opener.open(""));
    EXPECT_TRUE(capture.containsPart("refused to open an empty link"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_TRUE(capture.containsPart("refused to open link 'file:///etc/passwd'"));
    // A handler started by mistake would need a moment to create the marker; checking at once
    // could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// The handler must receive the link as one verbatim argument: a shell would expand $(...),
// backquotes and ';' and split the text.
TEST(LinkOpener, PassesTheLinkAsOneArgumentWithoutAShell) {
    const auto dir = std::filesystem::temp_directory_path() / "ka_link_args";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto out = dir / "args.txt";
    const auto script = dir / "opener.sh";
    // Writes the argument count and the first argument to a .tmp file, then renames it. The rename
    // within one folder is atomic, so once args.txt exists it is complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
                          << out.string() << ".tmp' '" << out.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // ${IFS} stands where a shell command would have a space, because a link with whitespace is
    // refused before any handler starts.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + (dir / "pwned").string() + ")&a=`id`;echo'x'";
    engine::LinkOpener opener(script.string());
    engine::LogCapture capture;
    ASSERT_TRUE(opener.open(url));
    // Polls for up to 200 × 10 ms = 2 s, since open() may return before the script has finished.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(out));
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    // The leading 1 is the argument count: the link arrived unsplit, and its text is unchanged.
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    // This file would exist if something had run the touch inside the link.
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_TRUE(capture.containsPart("opening link"));
}

TEST(LinkOpener, AMissingHandlerIsReported) {
    engine::LinkOpener opener("/nonexistent/ka-no-such-opener");
    engine::LogCapture capture;
    // The failed start must reach the caller as false, not just end a child process unnoticed.
    EXPECT_FALSE(opener.open("https://example.com"));
    EXPECT_TRUE(capture.containsPart("cannot start the link opener '/nonexistent/ka-no-such-opener'"));
}

}  // namespace
