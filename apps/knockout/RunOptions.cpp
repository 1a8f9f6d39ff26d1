#include "apps/knockout/RunOptions.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace knockout {

namespace {
// "FRAME:FILE", e.g. "120:fight.png".
std::optional<Screenshot> parseScreenshot(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    try {
        std::size_t used = 0;
        const long frame = std::stol(text.substr(0, colon), &used);
        if (used != colon || frame < 1) return std::nullopt;
        return Screenshot{frame, text.substr(colon + 1)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// "WxH", e.g. "1024x768".
bool parseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 1 || h < 1) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& out) {
    CLI::App app{"Knockout Arena"};
    app.add_flag("--headless", out.headless, "Run without window or sound device at a fixed frame step");
    app.add_option("--scene", out.scene, "Scene to start (default: the first of the build list)");
    long frames = 0;
    auto* framesOption = app.add_option("--frames", frames, "Number of frames to run, then exit")->check(CLI::NonNegativeNumber);
    app.add_option("--fps", out.fps, "Frame rate of a headless run")->check(CLI::PositiveNumber);
    app.add_option("--seed", out.seed, "Seed of the random generator");
    app.add_option("--data-dir", out.dataDir, "Folder of the preference store");
    app.add_option("--log", out.logFile, "Write every diagnostic line to this file");
    app.add_option("--assets", out.assetDir, "Asset folder (default: the shipped assets)");
    app.add_option("--input", out.inputScript, "Play an input script (see docs/input-script.md)");
    app.add_option("--record", out.recordFile, "Record what the input devices do");
    app.add_option("--replay", out.replayFile, "Replay a recording instead of the devices");
    std::vector<std::string> shots;
    app.add_option("--screenshot", shots, "FRAME:FILE, a PNG of the picture after that frame (repeatable)");
    app.add_flag("--gles", out.gles, "Use an OpenGL ES 3.0 context");
    app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen (F11 toggles)");
    std::string windowSize;
    app.add_option("--window", windowSize, "WxH, the window's size (also of headless pictures), e.g. 1024x768");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (framesOption->count() > 0) out.frames = frames;
    for (const auto& s : shots) {
        auto shot = parseScreenshot(s);
        if (!shot) {
            std::fprintf(stderr, "error: --screenshot %s: expected FRAME:FILE with a frame of 1 or more\n", s.c_str());
            return 2;
        }
        out.screenshots.push_back(*shot);
    }
    if (!windowSize.empty() && !parseWindowSize(windowSize, out.windowWidth, out.windowHeight)) {
        std::fprintf(stderr, "error: --window %s: expected WxH with both sides 1 or more, e.g. 1024x768\n", windowSize.c_str());
        return 2;
    }
    if (out.headless && !out.frames) {
        std::fprintf(stderr, "error: --headless needs --frames N\n");
        return 2;
    }
    if (!out.inputScript.empty() && !out.replayFile.empty()) {
        std::fprintf(stderr, "error: --input and --replay cannot be used together\n");
        return 2;
    }
    // A headless run draws into a hidden window when it is asked for pictures.
    out.hiddenWindow = out.headless && !out.screenshots.empty();
    return std::nullopt;
}

}  // namespace knockout
