#pragma once
// The runner's command line: the platform's own options (the game itself has none).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace knockout {

struct Screenshot {
    long frame;        // taken after this frame has been drawn
    std::string file;  // PNG
};

struct RunOptions {
    bool headless = false;
    std::string scene;           // empty: the first scene of the build list
    std::optional<long> frames;  // stop after this many frames (required when headless)
    double fps = 60.0;           // headless frame step is 1 / fps
    std::uint64_t seed = 1;
    std::string dataDir;   // empty: the user's data folder
    std::string logFile;
    bool debugLog = false;  // also the debug lines (the start-up trace)
    std::string assetDir;  // empty: the shipped assets
    std::string inputScript;
    std::string recordFile;
    std::string replayFile;
    std::vector<Screenshot> screenshots;
    bool gles = false;        // an OpenGL ES 3.0 context instead of OpenGL 3.3 core
    bool fullscreen = false;
    bool lab = false;         // the training lab in every fight, for this run only
    std::optional<int> quality;  // graphics quality level; unset: Low on a software renderer, else Medium
    int windowWidth = 1280;  // --window WxH: the window, or the hidden one of headless pictures
    int windowHeight = 720;
    bool hiddenWindow = false;  // draw without showing a window (screenshots of headless runs)
    std::string configUrl;     // empty: the remote configuration endpoint of assets/services.json
    std::string analyticsUrl;  // empty: the analytics collector of assets/services.json
    std::string adNetworksFile;  // empty: the "ads" section of assets/services.json drives the test ad networks
};

// Parses argv; on --help or an error prints the usage or the problem and returns the exit code.
std::optional<int> parseRunOptions(int argc, char** argv, RunOptions& out);

}  // namespace knockout
