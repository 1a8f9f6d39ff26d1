/*
 * Turns the command line into a RunOptions and refuses combinations that could not run. CLI11
 * first fills the plain fields; values that need splitting, or that depend on another option, are
 * kept in locals and settled after the parse. Then the paths and the display are checked, so a
 * problem there is reported before any game is started. The first problem found ends the work with
 * its exit code, and the fields filled up to then keep their values.
 */
#include "apps/knockout/RunOptions.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "apps/knockout/CommandLine.h"

namespace knockout {

namespace {
// Frames of a run: more than a year at 60 frames a second is a typing mistake.
constexpr long kMaxFrames = 2'000'000'000;
// Also bounds the headless step from below: 1000 frames a second is a step of 1 ms.
constexpr double kMaxFps = 1000.0;
constexpr int kMaxWindowSide = 16384;

// "FRAME:FILE", e.g. "120:fight.png".
std::optional<Screenshot> parseScreenshot(const std::string& text) {
    // Splits at the first colon, so a file name may hold more of them: "120:a:b.png" is frame 120
    // and file "a:b.png". An empty frame number is refused by wholeNumber.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    const std::optional<long> frame = cli::wholeNumber(text.substr(0, colon), 1, kMaxFrames);
    if (!frame) return std::nullopt;
    return Screenshot{*frame, text.substr(colon + 1)};
}

// "WxH", e.g. "1024x768".
bool parseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::optional<long> w = cli::wholeNumber(text.substr(0, x), 1, kMaxWindowSide);
    const std::optional<long> h = cli::wholeNumber(text.substr(x + 1), 1, kMaxWindowSide);
    if (!w || !h) return false;
    // Written only once both sides are valid, so a refused size leaves the defaults alone. The
    // limit of 16384 makes the narrowing from long lossless.
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// Why a file cannot be written there, or "": checked before the run, so that a bad path is a
// command-line error and not a failure after minutes of play.
// `makesFolders`: the writer creates missing folders on the way (screenshots do).
std::string outputProblem(const std::filesystem::path& file, bool makesFolders) {
    // The filesystem queries take this error code so that a failing one answers false instead of
    // throwing; its value is not read.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return "is a folder";
    // A log or a recording needs its folder to be there already. A bare file name has no parent
    // path and skips this test.
    if (!makesFolders && file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), error))
        return "there is no folder '" + file.parent_path().string() + "'";
    // The nearest folder that exists: the missing ones below it are made when the file is written.
    std::filesystem::path folder = file.parent_path();
    // A bare file name means the current folder, and an empty path could not be tested as one.
    if (folder.empty()) folder = ".";
    while (!std::filesystem::exists(folder, error) && folder.has_parent_path() && folder != folder.parent_path())
        folder = folder.parent_path();
    // An ordinary file in the middle of the path is caught here: for "/tmp/a.txt/x.png" the folder
    // would have to be "/tmp/a.txt".
    if (!std::filesystem::is_directory(folder, error)) return "'" + folder.string() + "' is not a folder";
    if (::access(folder.c_str(), W_OK) != 0) return "cannot write in '" + folder.string() + "': " + std::strerror(errno);
    // When the walk ended at a higher folder, the file's own folder does not exist yet and a trial
    // opening would fail, so the check stops here. The second condition keeps a bare file name,
    // whose folder was replaced by ".", from being mistaken for that case.
    if (folder != file.parent_path() && !(file.parent_path().empty() && folder == ".")) return {};
    // The folder is there: opening the file tells for certain (root passes access() anywhere).
    const bool existed = std::filesystem::exists(file, error);
    // Append mode creates a missing file but does not cut an existing one, so an earlier log or
    // recording keeps its contents during the check.
    std::FILE* probe = std::fopen(file.c_str(), "a");
    if (!probe) return std::string("cannot write it: ") + std::strerror(errno);
    std::fclose(probe);
    // Only a file that the probe itself created is taken away again.
    if (!existed) std::filesystem::remove(file, error);
    return {};
}
// SDL finds a display through these, or is told to use a particular video driver.
bool displayAvailable() {
    // A variable that is set but empty counts as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && value[0] != '\0') return true;
    return false;
}
}  // namespace

std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& out) {
    CLI::App app{"Knockout Arena"};
    app.add_flag("--headless", out.headless, "Run without window or sound device at a fixed frame step");
    cli::addText(app, "--scene", out.scene, "Scene to start (default: the first of the build list)");
    // Kept apart from out.frames because 0 is an allowed value: only the option's count tells
    // "--frames 0" from no --frames at all. The quality level below works the same way.
    long frames = 0;
    auto* framesOption = cli::addNumber(app, "--frames", frames, 0L, kMaxFrames, "Number of frames to run, then exit");
    cli::addNumber(app, "--fps", out.fps, 1.0, kMaxFps, "Frame rate of a headless run");
    cli::addNumber(app, "--seed", out.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(),
                   "Seed of the random generator");
    cli::addText(app, "--data-dir", out.dataDir, "Folder of the preference store");
    cli::addText(app, "--log", out.logFile, "Write every diagnostic line to this file");
    app.add_flag("--debug-log", out.debugLog, "Also write debug lines (the start-up trace)");
    cli::addText(app, "--assets", out.assetDir, "Asset folder (default: the shipped assets)");
    cli::addText(app, "--input", out.inputScript, "Play an input script (see docs/input-script.md)");
    cli::addText(app, "--record", out.recordFile, "Record what the input devices do");
    cli::addText(app, "--replay", out.replayFile, "Replay a recording instead of the devices");
    // Raw texts, since a screenshot's frame can be checked against --frames only when the whole
    // line has been read, whichever option came first.
    std::vector<std::string> shots;
    app.add_option("--screenshot", shots, "FRAME:FILE, a PNG of the picture after that frame (repeatable)");
    app.add_flag("--gles", out.gles, "Use an OpenGL ES 3.0 context");
    app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_flag("--lab", out.lab, "Open the training lab in every fight: hit boxes, frames, inputs (F1 toggles)");
    // A CLI11 validator returns an empty string to accept a value and the error text to refuse it.
    const auto httpUrl = CLI::Validator(
        [](std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://") ? std::string()
                                                                               : "expected an http:// or https:// URL";
        },
        "URL");
    app.add_option("--config-url", out.configUrl, "Fetch the remote configuration from this URL")->check(httpUrl);
    app.add_option("--analytics-url", out.analyticsUrl, "Upload analytics batches to this URL")->check(httpUrl);
    cli::addText(app, "--ad-networks", out.adNetworksFile,
                 "Drive the test ad networks by the \"ads\" section of this file (default: assets/services.json)");
    int quality = 0;
    auto* qualityOption = cli::addNumber(app, "--quality", quality, 0, 2, "Graphics quality level: 0 Low, 1 Medium, 2 High");
    std::string windowSize;
    app.add_option("--window", windowSize, "WxH, the window's size (also of headless pictures), e.g. 1024x768");
    // Until this call the options are only declared; the values exist after it. A result of 0 here
    // means --help was shown, and it ends the run just as an error does.
    if (auto exitCode = cli::parse(app, argc, argv)) return exitCode;

    // Has to come before the screenshots are checked, as they are compared with out.frames.
    if (framesOption->count() > 0) out.frames = frames;
    if (qualityOption->count() > 0) out.quality = quality;
    for (const auto& s : shots) {
        auto shot = parseScreenshot(s);
        if (!shot)
            return cli::refuse("--screenshot: expected FRAME:FILE with a frame from 1 to " + std::to_string(kMaxFrames) +
                               ", got " + cli::quoted(s));
        // Frames count from 1, so with "--frames 100" a picture of frame 100 is accepted and one
        // of frame 101 is refused.
        if (out.frames && shot->frame > *out.frames)
            return cli::refuse("--screenshot " + cli::quoted(s) + ": the run ends after frame " +
                               std::to_string(*out.frames));
        out.screenshots.push_back(*shot);
    }
    if (!windowSize.empty() && !parseWindowSize(windowSize, out.windowWidth, out.windowHeight))
        return cli::refuse("--window: expected WxH with both sides from 1 to " + std::to_string(kMaxWindowSide) +
                           ", e.g. 1024x768, got " + cli::quoted(windowSize));
    // A headless run has no window to close, so a frame count has to bound it.
    if (out.headless && !out.frames) return cli::refuse("--headless needs --frames N");
    if (!out.inputScript.empty() && !out.replayFile.empty())
        return cli::refuse("--input and --replay cannot be used together");
    if (!out.assetDir.empty() && !std::filesystem::is_directory(out.assetDir))
        return cli::refuse("--assets " + cli::quoted(out.assetDir) + ": there is no folder of that name");
    // Every file the run will write, checked now.
    struct Output {
        const char* option;
        std::string file;
        bool makesFolders;
    };
    std::vector<Output> outputs;
    if (!out.logFile.empty()) outputs.push_back({"--log", out.logFile, false});
    if (!out.recordFile.empty()) outputs.push_back({"--record", out.recordFile, false});
    for (const Screenshot& shot : out.screenshots) outputs.push_back({"--screenshot", shot.file, true});
    for (const Output& output : outputs)
        if (const std::string problem = outputProblem(output.file, output.makesFolders); !problem.empty())
            return cli::refuse(std::string(output.option) + " " + cli::quoted(output.file) + ": " + problem);
    // A headless run draws into a hidden window when it is asked for pictures.
    out.hiddenWindow = out.headless && !out.screenshots.empty();
    // A windowed run and a hidden window both need a display; only a headless run without pictures
    // does without one. hiddenWindow must therefore be set first.
    if ((!out.headless || out.hiddenWindow) && !displayAvailable())
        return cli::refuse(std::string("no display found") + (out.headless ? " to draw the screenshots in" : "") +
                           "; run it in a virtual one with 'xvfb-run -a', or headless without --screenshot");
    // No exit code means that the options are complete and the game may start.
    return std::nullopt;
}

}  // namespace knockout
