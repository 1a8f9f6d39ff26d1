#include "apps/knockout/RunOptions.h"

#include <CLI/CLI.hpp>

namespace knockout {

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
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (framesOption->count() > 0) out.frames = frames;
    if (out.headless && !out.frames) {
        std::fprintf(stderr, "error: --headless needs --frames N\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace knockout
