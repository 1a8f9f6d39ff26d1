#pragma once
// A running game: the world with the platform subsystems in frame order, the preference
// store in the data folder, and every component type registered.
#include <filesystem>
#include <memory>
#include <string>

#include "apps/knockout/RunOptions.h"
#include "engine/core/World.h"

namespace knockout {

class Runtime {
public:
    explicit Runtime(const RunOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    engine::World& world() { return *world_; }
    // Loads the start scene now; throws engine::LoadError naming what is wrong.
    void start();
    // Runs frames at the fixed step of the options' frame rate (stops early on a quit request).
    void runFrames(long count);

    static void registerAllTypes();
    static std::filesystem::path shippedAssets();

private:
    RunOptions options_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace knockout
