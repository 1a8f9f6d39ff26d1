// Frames per second of a full fight frame at 1280 x 720: two fighters, the arena and its
// crowd, shadows and the HUD, at each quality level and on GL ES 3.0. On Mesa's software
// renderer the Low level is the one meant to hold 60 frames a second; Medium and High
// (shadows, pre-pass, multisampling) are for phones and desktops with a GPU.
// Counters: fps (wall clock), cpuMsPerFrame (all threads, the driver's rasteriser included:
// steadier than fps on a busy machine), draws, parts, billboards, uiTris.
//
// The target machine has 2 cores, so by default the process is pinned to 2 CPUs and Mesa's
// software rasteriser to 2 threads (KA_BENCH_CPUS=0 keeps the whole machine). Needs a
// display: xvfb-run -a -s "-screen 0 1280x720x24" build/ci/bench/render/render_bench
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include "FightScene.h"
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
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        scene.update(time += 1.f / 60.f);
        world.runFrame(1.0 / 60);
    }
    // CPU time of all threads (ours, the driver's rasteriser threads): what the frame costs
    // the machine, whatever else it is doing; on 2 free cores the frame takes at least half.
    const double cpuPerFrame = (processCpuSeconds() - cpuBefore) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["cpuMsPerFrame"] = cpuPerFrame * 1000.0;
    // KA_BENCH_SHOT=DIR writes the last frame of each run there, to see what was measured.
    if (const char* dir = std::getenv("KA_BENCH_SHOT"))
        renderer.saveScreenshot(std::filesystem::path(dir) / ("fight_" + std::string(api == engine::GlApi::Es30 ? "gles30" : "gl33") + "_quality" + std::to_string(state.range(0)) + ".png"));
    const auto& stats = renderer.stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = stats.drawCalls;
    state.counters["parts"] = stats.partsDrawn;
    state.counters["billboards"] = stats.billboardsDrawn;
    state.counters["uiTris"] = stats.uiTriangles;
    state.SetLabel(std::string(platform.quality().name) + ", " + std::to_string(scene.partCount()) + " parts");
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
