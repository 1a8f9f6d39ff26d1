// Frames per second at 1280 x 720, on the renderer alone and in the game's own scenes.
//
// fightFrame: a synthetic fight frame (two fighters, the arena and its crowd, shadows, a
// steady HUD) drawn by the renderer with nothing else running, at each quality level and on
// GL ES 3.0.
// sceneFrame: the shipped scenes run by the game's runtime exactly as the runner runs them
// (every system, the UI, audio on the loopback when there is no device), at each quality
// level: the menus, the level selection, the fight (started through its mission dialog and
// measured while the fighters are at it), Training and Waves.
//
// sceneLoad: each shipped scene loaded headless, the first time and again.
// sceneColdLoad: the fights' and the character selection's first load, each in a new runtime.
//
// Counters: fps (wall clock), cpuMsPerFrame (all threads, the driver's rasteriser included:
// steadier than fps on a busy machine), draws (mean draw calls a frame), parts, billboards,
// uiTris.
//
// The target machine has 2 cores, so by default the process is pinned to 2 CPUs and Mesa's
// software rasteriser to 2 threads (KA_BENCH_CPUS=0 keeps the whole machine). Needs a
// display: xvfb-run -a -s "-screen 0 1280x720x24" build/ci/bench/render/render_bench
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "FightScene.h"
#include "apps/knockout/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"

namespace {

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The counters every benchmark here reports, summed over the measured frames.
struct FrameTally {
    double cpuBefore = processCpuSeconds();
    double drawCalls = 0;

    void add(const engine::RenderStats& stats) { drawCalls += stats.drawCalls; }
    void report(benchmark::State& state, const engine::RenderSystem& renderer) const {
        const double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        // CPU time of all threads (ours, the driver's rasteriser threads): what the frame
        // costs the machine, whatever else it is doing; on 2 free cores the frame takes at
        // least half of it.
        state.counters["cpuMsPerFrame"] = (processCpuSeconds() - cpuBefore) / frames * 1000.0;
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["draws"] = drawCalls / frames;
        const auto& stats = renderer.stats();
        state.counters["parts"] = stats.partsDrawn;
        state.counters["billboards"] = stats.billboardsDrawn;
        state.counters["uiTris"] = stats.uiTriangles;
    }
};

// KA_BENCH_SHOT=DIR writes the last frame of each run there, to see what was measured.
void saveShot(const engine::RenderSystem& renderer, const std::string& name) {
    if (const char* dir = std::getenv("KA_BENCH_SHOT")) renderer.saveScreenshot(std::filesystem::path(dir) / (name + ".png"));
}

void fightFrame(benchmark::State& state, engine::GlApi api) {
    engine::registerRenderTypes();
    engine::World world({KA_ASSET_DIR, 7});
    engine::Platform& platform = engine::installPlatform(world, {.qualityLevel = static_cast<int>(state.range(0))});
    engine::RenderOptions options;
    options.window.api = api;
    // A shown window, drawn as the game draws it; KA_BENCH_SHOT keeps frames to save one.
    options.window.vsync = false;
    options.keepLastFrame = std::getenv("KA_BENCH_SHOT") != nullptr;
    engine::RenderSystem& renderer = engine::installRenderer(world, options);
    world.emplace<engine::UiDrawList>();
    bench::FightScene scene(world);
    float time = 0.f;
    for (int i = 0; i < 30; ++i) {  // warm caches, atlases and the driver
        scene.update(time += 1.f / 60.f);
        world.runFrame(1.0 / 60);
    }
    FrameTally tally;
    for (auto _ : state) {
        scene.update(time += 1.f / 60.f);
        world.runFrame(1.0 / 60);
        tally.add(renderer.stats());
    }
    tally.report(state, renderer);
    saveShot(renderer, "fight_" + std::string(api == engine::GlApi::Es30 ? "gles30" : "gl33") + "_quality" +
                           std::to_string(state.range(0)));
    state.SetLabel(std::string(platform.quality().name) + ", " + std::to_string(scene.partCount()) + " parts");
}

// A shipped scene, how to get it to the moment worth measuring, and how long that takes.
struct ShippedScene {
    const char* name;
    const char* input;  // an input script (docs/input-script.md)
    int warmUpFrames;
};

constexpr ShippedScene kShippedScenes[] = {
    {"Main_Menu_myown", "", 90},
    // Past the loading panel its first 2.5 seconds show over the stand.
    {"CharacterSelection_myown", "", 300},
    {"LevelSelection", "", 90},
    // Past the mission dialog and the five seconds the fighters are held: blows are landing.
    {"Game_myown", "5 click 100 on StartButton\n", 420},
    {"Training", "", 120},
    {"Waves", "", 120},
};

void sceneFrame(benchmark::State& state, const ShippedScene& shipped) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ka-render-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    knockout::RunOptions options;
    options.scene = shipped.name;
    options.dataDir = (dir / "data").string();
    // KA_BENCH_ASSETS=DIR runs another asset folder (the same content for two builds compared).
    if (const char* assets = std::getenv("KA_BENCH_ASSETS")) options.assetDir = assets;
    if (*shipped.input) {
        options.inputScript = (dir / "input.txt").string();
        std::ofstream(options.inputScript) << shipped.input;
    }
    options.quality = static_cast<int>(state.range(0));
    {
        knockout::Runtime runtime(options);
        const engine::Platform* platform = runtime.world().get<engine::Platform>();
        runtime.start();
        runtime.runFrames(shipped.warmUpFrames);
        engine::RenderSystem& renderer = *runtime.renderer();
        FrameTally tally;
        for (auto _ : state) {
            runtime.runFrames(1);
            tally.add(renderer.stats());
        }
        tally.report(state, renderer);
        state.SetLabel(std::string(platform->quality().name));
    }
    fs::remove_all(dir);
}

// A headless runtime's options for loading scenes, its data folder under `dir`.
knockout::RunOptions loadingOptions(const std::filesystem::path& dir) {
    knockout::RunOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = (dir / "data").string();
    if (const char* assets = std::getenv("KA_BENCH_ASSETS")) options.assetDir = assets;
    return options;
}

// Loading a shipped scene headless: the first load (every template, clip and sound read and
// parsed) as a counter, then each load after it (what the cache keeps) as the measured time.
void sceneLoad(benchmark::State& state, const ShippedScene& shipped) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ka-load-bench-" + std::to_string(::getpid()));
    const knockout::RunOptions options = loadingOptions(dir);
    {
        knockout::Runtime runtime(options);
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        runtime.world().loadSceneNow(shipped.name);
        state.counters["firstLoadMs"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (auto _ : state) runtime.world().loadSceneNow(shipped.name);
    }
    fs::remove_all(dir);
}

// The scenes whose first load the player waits for: the fights (Time Attack's included) and
// the character selection before them.
constexpr const char* kColdLoadedScenes[] = {"CharacterSelection_myown", "Game_myown", "Training", "Waves",
                                             "korinGame", "Free_Mode_Fight"};

// A scene's first load in a runtime of its own each time (nothing kept from a load before it
// but what the operating system caches): the time of the load alone, median of the runs.
void sceneColdLoad(benchmark::State& state, const char* scene) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ka-cold-load-bench-" + std::to_string(::getpid()));
    const knockout::RunOptions options = loadingOptions(dir);
    for (auto _ : state) {
        knockout::Runtime runtime(options);
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        runtime.world().loadSceneNow(scene);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    fs::remove_all(dir);
}

void registerShippedScenes() {
    for (const ShippedScene& scene : kShippedScenes)
        benchmark::RegisterBenchmark((std::string("sceneLoad/") + scene.name).c_str(),
                                     [&scene](benchmark::State& state) { sceneLoad(state, scene); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    for (const char* scene : kColdLoadedScenes)
        benchmark::RegisterBenchmark((std::string("sceneColdLoad/") + scene).c_str(),
                                     [scene](benchmark::State& state) { sceneColdLoad(state, scene); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(15)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    for (const ShippedScene& scene : kShippedScenes)
        benchmark::RegisterBenchmark((std::string("sceneFrame/") + scene.name).c_str(),
                                     [&scene](benchmark::State& state) { sceneFrame(state, scene); })
            ->ArgName("quality")
            ->DenseRange(0, 2)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(3.0);
}

void pinToCpus(int count) {
    if (count <= 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < count; ++i) CPU_SET(i, &set);
    if (sched_setaffinity(0, sizeof(set), &set) != 0) std::perror("sched_setaffinity");
    setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 0);
}

}  // namespace

BENCHMARK_CAPTURE(fightFrame, gl33, engine::GlApi::Desktop33)
    ->ArgName("quality")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(fightFrame, gles30, engine::GlApi::Es30)
    ->ArgName("quality")->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "render_bench needs a display; run it under xvfb-run -a -s \"-screen 0 1280x720x24\"\n");
        return 1;
    }
    const char* cpus = std::getenv("KA_BENCH_CPUS");
    const int count = cpus ? std::atoi(cpus) : 2;
    pinToCpus(count);
    std::fprintf(stderr, "pinned to %d CPUs (KA_BENCH_CPUS), llvmpipe threads: %s\n", count,
                 std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "all");
    registerShippedScenes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
