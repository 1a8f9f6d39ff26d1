#pragma once
// A running game: the world with the platform subsystems in frame order, the preference
// store in the data folder, and every component type registered.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "apps/knockout/FrameRateMeter.h"
#include "apps/knockout/RunOptions.h"
#include "apps/knockout/StartupTrace.h"

namespace engine {
class RenderSystem;
class SdlSubsystem;
class World;
}  // namespace engine

namespace knockout {

class Runtime {
public:
    // Throws engine::LoadError for bad data and std::runtime_error when a device cannot start.
    explicit Runtime(const RunOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    engine::World& world() { return *world_; }
    engine::RenderSystem* renderer() { return renderer_; }

    // Loads the start scene now; throws engine::LoadError naming what is wrong.
    void start();
    // Headless: frames at the fixed step of the options' frame rate. With a window: frames at
    // the pace of the display, until quit (or the requested number of frames).
    void run();
    void runFrames(long count);

    static void registerAllTypes();
    static std::filesystem::path shippedAssets();

private:
    void frameDone();

    StartupTrace startup_;  // from the runtime's construction to the first frame drawn
    RunOptions options_;
    std::unique_ptr<engine::SdlSubsystem> offscreenVideo_;  // a hidden window for a headless run's pictures
    std::unique_ptr<engine::World> world_;
    engine::RenderSystem* renderer_ = nullptr;
    long framesRun_ = 0;
    FrameRateMeter frameRate_;
};

}  // namespace knockout
