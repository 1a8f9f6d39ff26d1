// The cost of the frame loop itself: an empty frame, a frame of 1,000 objects with a
// per-frame callback, and the heap allocations of a steady-state frame (target: 0).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {
class Spinner : public engine::Component {
public:
    float angle = 0.f;
    void onFrame() override {
        angle += 90.f * time().delta();
        transform().setLocalEuler({0.f, angle, 0.f});
    }
};

class Ticker : public engine::Component {
public:
    int ticks = 0;
    void Tick() { ++ticks; }
    void onStart() override { callRepeating("Tick", 0.1f, 0.1f); }
    static void describe(engine::Describe<Ticker>& d) { d.method("Tick", &Ticker::Tick); }
};

engine::Sequence pulse(int& beats) {
    while (true) {
        co_await engine::seconds(0.25);
        ++beats;
    }
}

std::unique_ptr<engine::World> makeWorld(int spinners) {
    ENGINE_REGISTER(engine::TypeRegistry::global(), Ticker);
    auto world = std::make_unique<engine::World>(engine::WorldConfig{KA_ASSET_DIR, 1});
    for (int i = 0; i < spinners; ++i) world->createObject("spinner").addComponent<Spinner>();
    world->runFrame(1.0 / 60);
    return world;
}

void BM_EmptyFrame(benchmark::State& state) {
    auto world = makeWorld(0);
    for (auto _ : state) world->runFrame(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_ThousandObjectsFrame(benchmark::State& state) {
    auto world = makeWorld(1000);
    for (auto _ : state) world->runFrame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandObjectsFrame);

// A frame with per-frame callbacks, a repeating delayed call and a waiting sequence.
void BM_SteadyStateAllocations(benchmark::State& state) {
    auto world = makeWorld(1000);
    auto& ticker = world->createObject("ticker").addComponent<Ticker>();
    int beats = 0;
    ticker.startSequence(pulse(beats));
    for (int i = 0; i < 120; ++i) world->runFrame(1.0 / 60);  // warm up: buffers reach their size
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = allocationCount();
        world->runFrame(1.0 / 60);
        allocations += allocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated on the heap");
}
BENCHMARK(BM_SteadyStateAllocations);
}  // namespace

BENCHMARK_MAIN();
