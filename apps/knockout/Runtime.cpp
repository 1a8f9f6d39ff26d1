#include "apps/knockout/Runtime.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameTypes.h"

namespace knockout {

void Runtime::registerAllTypes() {
    engine::registerPhysicsTypes();
    engine::registerAnimationTypes();
    engine::registerAudioTypes();
    game::registerGameTypes();
}

std::filesystem::path Runtime::shippedAssets() { return KA_DEFAULT_ASSET_DIR; }

Runtime::Runtime(const RunOptions& options) : options_(options) {
    registerAllTypes();
    const std::filesystem::path assets = options_.assetDir.empty() ? shippedAssets() : std::filesystem::path(options_.assetDir);
    world_ = std::make_unique<engine::World>(engine::WorldConfig{assets, options_.seed});
    const std::filesystem::path data =
        options_.dataDir.empty() ? engine::PreferenceStore::defaultDataDir() : std::filesystem::path(options_.dataDir);
    world_->emplace<engine::PreferenceStore>(data);
    // Systems in frame order.
    world_->emplace<engine::PhysicsWorld>(*world_);
    world_->emplace<engine::AnimationSystem>();
    world_->emplace<engine::AudioSystem>(*world_, options_.headless ? engine::AudioOutput::Loopback
                                                                    : engine::AudioOutput::Speakers);
}

Runtime::~Runtime() {
    if (world_) world_->notifyAppQuitting();
}

void Runtime::start() {
    std::string scene = options_.scene;
    if (scene.empty()) {
        const auto list = world_->resources().buildList();
        if (list.empty()) throw engine::LoadError("assets/build.json", {}, "scenes", "the build list is empty");
        scene = list.front();
    }
    world_->loadSceneNow(scene);
}

void Runtime::runFrames(long count) {
    const double step = 1.0 / options_.fps;
    for (long i = 0; i < count && !world_->quitRequested(); ++i) world_->runFrame(step);
}

}  // namespace knockout
