// The decorated fight arena against the arena as it was before it was decorated: the crowd's
// billboards showing their still pictures, no dressing put up, the follow camera from the start.
//
//   simulation/<arena>  the fight scene headless (every component, physics, animation, the UI;
//                       no drawing), timed over the hold before the fight, when the fighters
//                       stand still and both arenas do the same work but for the decoration;
//                       the scene is loaded again whenever the hold runs out
//   pieces/<set>        a world holding only the decoration of the arena (30 cheering crowd
//                       members, the orbiting camera rig, the dressing chooser, four spinning
//                       props, a loading spinner) against the same world without it: what the
//                       decoration itself adds to a frame, free of the fight's own variation
//   frame/<arena>       frames per second of the whole app at the default quality level, drawn
//                       at 1280 x 720 (on Mesa's software rasteriser under Xvfb), once the
//                       fight is on
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/ci/bench/decor/decor_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "apps/knockout/RunOptions.h"
#include "bench/support/AllocationCount.h"
#include "apps/knockout/Runtime.h"
#include "engine/core/World.h"
#include "engine/render/Billboard.h"
#include "engine/ui/UiImage.h"
#include "game/GameTypes.h"
#include "game/decor/AnimateCrowd_agwrhone.h"
#include "game/decor/EnvRandom_EG12.h"
#include "game/decor/Rotate.h"
#include "game/decor/RotateAround_EG12.h"
#include "game/decor/SpinnerScript.h"
#include "game/decor/Weapn_Rotator.h"
#include "game/opponents/CameraFollow.h"

namespace {
namespace fs = std::filesystem;

enum class Arena { Decorated, Plain };

const char* kStart = "5 click 100 on StartButton\n";
constexpr int kStartFrame = 5;
constexpr int kHoldFrames = 280;  // START, then five seconds of held fighters at 60 frames a second

// Takes the decoration down again: the crowd's pictures from before, no dressing, no orbit.
void undecorate(engine::WorldObjects& objects) {
    for (auto* crowd : objects.findAll<game::AnimateCrowd_agwrhone>()) {
        if (auto* board = crowd->component<engine::Billboard>()) {
            board->sprite = "arena_crowd_" + board->sprite.substr(board->sprite.size() - 1);
            board->uvRect = {0.f, 0.f, 1.f, 1.f};
        }
        objects.destroy(*crowd);
    }
    for (auto* chooser : objects.findAll<game::EnvRandom_EG12>()) {
        for (const auto& dressing : chooser->a)
            if (dressing) dressing->setActive(false);
        objects.destroy(*chooser);
    }
    for (auto* orbit : objects.findAll<game::RotateAround_EG12>()) orbit->ResetValue();
}

struct Run {
    Run(Arena arena, bool headless) : dir(fs::temp_directory_path() / ("ka-decor-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        options.headless = headless;
        options.scene = "Game_myown";
        options.dataDir = (dir / "data").string();
        options.inputScript = (dir / "input.txt").string();
        std::ofstream(options.inputScript) << kStart;
        runtime = std::make_unique<knockout::Runtime>(options);
        runtime->start();
        runtime->runFrames(1);  // everything has started
        if (arena == Arena::Plain) undecorate(runtime->world());
    }
    ~Run() {
        runtime.reset();
        fs::remove_all(dir);
    }
    knockout::RunOptions options;
    fs::path dir;
    std::unique_ptr<knockout::Runtime> runtime;
};

void simulation(benchmark::State& state, Arena arena) {
    auto run = std::make_unique<Run>(arena, true);
    run->runtime->runFrames(kStartFrame + 5);
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kHoldFrames - kStartFrame - 10) {
            state.PauseTiming();
            run.reset();
            run = std::make_unique<Run>(arena, true);
            run->runtime->runFrames(kStartFrame + 5);
            frames = 0;
            state.ResumeTiming();
        }
        run->runtime->runFrames(1);
    }
}

// The decoration's pieces in a world of their own, or (Plain) the same objects without them.
void pieces(benchmark::State& state, Arena arena) {
    knockout::Runtime::registerAllTypes();
    engine::World world({knockout::Runtime::shippedAssets(), 1});
    const bool decorated = arena == Arena::Decorated;
    engine::Object& player = world.createObject("Player");
    player.setTag("Player");
    engine::Object& rig = world.createObject("GameCamera");
    rig.addComponent<game::CameraFollow>();
    if (decorated) rig.addComponent<game::RotateAround_EG12>().target = player.ref();
    for (int i = 0; i < 30; ++i) {
        engine::Object& member = world.createObject("Crowd");
        member.addComponent<engine::Billboard>();
        if (decorated) member.addComponent<game::AnimateCrowd_agwrhone>();
    }
    engine::Object& dressings = world.createObject("Dressings");
    for (int i = 0; i < 4; ++i) world.createObject("Dressing", &dressings).setActive(false);
    if (decorated) {
        auto& chooser = dressings.addComponent<game::EnvRandom_EG12>();
        for (engine::Object* d : dressings.children()) chooser.a.push_back(d->ref());
    }
    for (int i = 0; i < 4; ++i) {
        engine::Object& prop = world.createObject("Prop");
        if (decorated && i % 2) prop.addComponent<game::Rotate>();
        if (decorated && i % 2 == 0) prop.addComponent<game::Weapn_Rotator>();
    }
    engine::Object& panel = world.createObject("Spinner");
    auto& image = panel.addComponent<engine::UiImage>();
    if (decorated) {
        auto& spinner = panel.addComponent<game::SpinnerScript>();
        spinner.circularSilder = &image;
    }
    // Past the start delays and the orbit's 4 s: the steady frame of a match.
    for (int i = 0; i < 300; ++i) world.runFrame(1.0 / 60);
    const auto before = allocationCount();
    for (auto _ : state) world.runFrame(1.0 / 60);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}

// CPU seconds of every thread of the process (the software rasteriser's included).
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void frame(benchmark::State& state, Arena arena) {
    Run run(arena, false);
    run.runtime->runFrames(420);  // past the orbit and the hold: blows are landing
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) run.runtime->runFrames(1);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Steadier than the frame rate on a busy machine.
    state.counters["cpuMsPerFrame"] =
        benchmark::Counter((processCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK_CAPTURE(simulation, decorated, Arena::Decorated)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_CAPTURE(simulation, plain, Arena::Plain)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_CAPTURE(pieces, decorated, Arena::Decorated)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(pieces, plain, Arena::Plain)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(frame, decorated, Arena::Decorated)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK_CAPTURE(frame, plain, Arena::Plain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

BENCHMARK_MAIN();
