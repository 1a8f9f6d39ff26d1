/*
 * Builds the game's world from the run options, starts a scene and drives the frames. The
 * constructor installs the systems one after another, and several steps depend on earlier ones.
 * After it, start loads the first scene, and run advances the world, either by a fixed step when
 * headless or by measured time in a window. Both ways pass through frameDone after each frame,
 * which keeps the frame count and saves the screenshots. The destructor takes things down in a set
 * order, because the analytics hook and the video subsystem are tied to the world's lifetime.
 */
#include "apps/knockout/Runtime.h"

#include "apps/knockout/AppIdentity.h"

#include <chrono>
#include <stdexcept>

#include <SDL.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputSetup.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlSubsystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ShaderProgramCache.h"
#include "engine/services/AdNetworks.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Services.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/core/FighterCatalog.h"
#include "game/flow/LabSwitch.h"
#include "game/ads/Analytics.h"

namespace knockout {

void Runtime::registerAllTypes() {
    game::registerEveryType();
}

std::filesystem::path Runtime::shippedAssets() { return KA_DEFAULT_ASSET_DIR; }

Runtime::Runtime(const RunOptions& options) : options_(options) {
    registerAllTypes();
    startup_.mark("component types");
    const std::filesystem::path assets =
        options_.assetDir.empty() ? shippedAssets() : std::filesystem::path(options_.assetDir);
    world_ = std::make_unique<engine::World>(engine::WorldConfig{assets, options_.seed});
    engine::World& world = *world_;
    // The fighters are read at start, so a bad fighter file is reported before the first scene.
    game::FighterCatalog::of(world.resources());
    // Assigned in both cases, so a run without --lab also clears a value left by an earlier
    // Runtime in the same process.
    game::LabSwitch::onForRun = options_.lab;
    startup_.mark("fighter catalog");

    // This folder serves three users: the preference store, the cache of linked shader programs
    // and the outside services.
    const std::filesystem::path data =
        options_.dataDir.empty() ? engine::PreferenceStore::defaultDataDir(identity::dataFolder)
                                 : std::filesystem::path(options_.dataDir);
    world.emplace<engine::PreferenceStore>(data);
    startup_.mark("preference store");

    // Systems in frame order: the platform's event pump first, the renderer last.
    engine::PlatformOptions platform;
    platform.headless = options_.headless;
    engine::installPlatform(world, platform);
    startup_.mark("platform");
    // Headless runs without pictures have no window; the layout still sees the chosen size.
    if (auto* screen = world.get<engine::Screen>()) {
        screen->width = options_.windowWidth;
        screen->height = options_.windowHeight;
    }

    auto& input = world.emplace<engine::InputSystem>();
    engine::InputOptions inputOptions;
    inputOptions.assetRoot = assets;
    // An option left empty leaves its field untouched, so InputOptions keeps its own default for
    // it.
    if (!options_.inputScript.empty()) inputOptions.script = options_.inputScript;
    if (!options_.replayFile.empty()) inputOptions.replay = options_.replayFile;
    if (!options_.recordFile.empty()) inputOptions.record = options_.recordFile;
    inputOptions.desktopControls = !options_.headless;
    engine::setUpInput(input, inputOptions);

    world.emplace<engine::PhysicsWorld>(world);
    world.emplace<engine::UiSystem>(world);
    world.emplace<engine::AnimationSystem>();
    // Headless runs promise to work without a sound device, hence the loopback output.
    world.emplace<engine::AudioSystem>(world, options_.headless ? engine::AudioOutput::Loopback
                                                                : engine::AudioOutput::Speakers);
    startup_.mark("input, physics, UI, animation and audio");
    // A headless run without pictures skips all of this. frameDone tests renderer_ for that
    // reason, and so does the quality choice below.
    if (!options_.headless || options_.hiddenWindow) {
        // Held by the Runtime and not by the world, so it can outlast the renderer's hidden
        // window.
        if (options_.headless) offscreenVideo_ = std::make_unique<engine::SdlSubsystem>(SDL_INIT_VIDEO, "pictures of a headless run");
        engine::RenderOptions render;
        render.window.title = std::string(identity::windowTitle);
        render.window.api = options_.gles ? engine::GlApi::Es30 : engine::GlApi::Desktop33;
        render.window.fullscreen = options_.fullscreen;
        render.window.width = options_.windowWidth;
        render.window.height = options_.windowHeight;
        render.window.hidden = options_.hiddenWindow;
        // A headless run should go as fast as it can, not wait for a display's refresh.
        render.window.vsync = !options_.headless;
        // Keeping a copy of every frame costs a full-screen copy: only when pictures are asked for.
        render.keepLastFrame = !options_.screenshots.empty();
        // Linked programs are kept beside the preferences, so that the next start need not compile them.
        engine::ShaderProgramCache::useFolder(data / "shader-programs");
        renderer_ = &engine::installRenderer(world, render);
        const engine::ShaderProgramCache::Stats& programs = engine::ShaderProgramCache::stats();
        startup_.mark("window, GL context and renderer (" + std::to_string(programs.loaded) + " programs loaded, " +
                      std::to_string(programs.compiled) + " compiled, " +
                      std::to_string(static_cast<int>(programs.milliseconds)) + " ms)");
    }
    // Mesa's software rasteriser keeps 60 frames a second only at the lowest quality.
    if (auto* device = world.get<engine::Platform>()) {
        // An explicit --quality wins even on a software renderer. With neither, the level is left
        // as the platform set it.
        if (options_.quality) device->setQualityLevel(*options_.quality);
        else if (renderer_ && renderer_->window().softwareRenderer()) device->setQualityLevel(0);
    }
    // The outside services; headless, a wait on the network holds the virtual clock.
    engine::HttpClient::setUserAgent(std::string(identity::userAgent));
    // services.json is read once: the services take their sections, the test ad networks theirs.
    const std::filesystem::path servicesFile = assets / "services.json";
    // The ad settings below come from the --ad-networks file if one is given, else from this
    // document, else from the defaults.
    engine::ServicesConfig config = engine::ServicesConfig::load(servicesFile, "assets/services.json");
    // The test ad networks answer by the "ads" section of the services configuration.
    const engine::AdSimulationSettings adSettings =
        !options_.adNetworksFile.empty() ? engine::AdSimulationSettings::load(options_.adNetworksFile)
        : config.document               ? engine::AdSimulationSettings::read(*config.document)
                                        : engine::AdSimulationSettings{};
    // config is moved away here, so adSettings has to be read from its document before this call.
    const engine::InstalledServices services = engine::installServices(
        world, std::move(config),
        {servicesFile, data, options_.configUrl, options_.analyticsUrl, options_.headless});
    // Analytics receives a pointer to the service, which the destructor has to detach before the
    // world is destroyed.
    game::Analytics::attachService(&services.analytics);
    engine::installAdNetworks(world, adSettings);
    startup_.mark("services and ad networks");
}

Runtime::~Runtime() {
    // The quit notice goes out while the systems and the analytics service are still there to act
    // on it; only then is the service detached and the world destroyed.
    if (world_) world_->notifyAppQuitting();
    if (world_) game::Analytics::detachService(world_->get<engine::AnalyticsService>());
    world_.reset();  // before the video subsystem goes
}

void Runtime::start() {
    std::string scene = options_.scene;
    if (scene.empty()) {
        const auto list = world_->resources().buildList();
        // Without a scene name there is nothing to fall back on but the build list, so an empty
        // one stops the start with an error naming its file.
        if (list.empty()) throw engine::LoadError("assets/build.json", {}, "scenes", "the build list is empty");
        scene = list.front();
    }
    world_->loadSceneNow(scene);
    startup_.mark("scene " + scene);
}

void Runtime::frameDone() {
    // Counted before the test for a renderer, because the count also ends a windowed run at its
    // --frames limit.
    ++framesRun_;
    if (!renderer_) return;
    // The start-up trace closes once, with the first drawn frame; a run without a renderer does
    // not log it here.
    if (framesRun_ == 1) {
        startup_.mark("first frame");
        engine::Log::info("first frame drawn " + std::to_string(static_cast<int>(startup_.elapsedMs())) +
                          " ms after start");
        startup_.report();
    }
    // framesRun_ is already raised, so "120:fight.png" is saved after the 120th frame. Several
    // files may name the same frame, and a failed save ends the run with an exception.
    for (const auto& shot : options_.screenshots)
        if (shot.frame == framesRun_ && !renderer_->saveScreenshot(shot.file))
            throw std::runtime_error("the screenshot '" + shot.file + "' could not be saved (see the log)");
}

void Runtime::runFrames(long count) {
    // The step comes from --fps and not from the clock, so at 60 each frame advances 1/60 s
    // however long it took to compute.
    const double step = 1.0 / options_.fps;
    for (long i = 0; i < count && !world_->quitRequested(); ++i) {
        world_->runFrame(step);
        frameDone();
    }
}

void Runtime::run() {
    if (options_.headless) {
        // parseRunOptions refuses a headless run without --frames; options filled in another way
        // run no frames.
        runFrames(options_.frames.value_or(0));
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::string scene = world_->activeSceneName();
    double work = 0.0;
    while (!world_->quitRequested() && (!options_.frames || framesRun_ < *options_.frames)) {
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        // Both numbers describe the frame before this one: elapsed runs from its start to now,
        // waiting included, and work was stored at the end of the last pass. The first pass has no
        // such frame.
        if (framesRun_ > 0) frameRate_.addFrame(elapsed, work);
        world_->runFrame(elapsed);
        frameDone();
        // The report comes before the current frame is added, so the frame that switches scenes is
        // counted under the new scene.
        if (world_->activeSceneName() != scene) {
            frameRate_.report(scene);
            scene = world_->activeSceneName();
        }
        // Taken before the delay below, so that the wait for the frame cap does not count as work.
        work = std::chrono::duration<double>(Clock::now() - now).count();
        // Without vsync (or when the display refuses it), keep to the target frame rate.
        const int target = world_->time().targetFrameRate();
        if (target > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / target);
            const auto spent = Clock::now() - now;
            // The test keeps the remainder positive; a negative one has no meaning as an unsigned
            // delay. At 60 frames a second the budget is about 16.7 ms, so a frame that took 20 ms
            // goes on without a wait.
            if (spent < budget) SDL_Delay(static_cast<Uint32>(std::chrono::duration<double, std::milli>(budget - spent).count()));
        }
    }
    // The scene still active at the end has seen no change to trigger its report.
    frameRate_.report(scene);
}

}  // namespace knockout
