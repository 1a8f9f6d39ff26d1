// The simulation cost of a frame with a wave of opponents against the player's fighter: every
// component, the physics steps and the animation, no rendering. The shipped fighters on a
// flat floor; the opponents start at their places in front of the player, the registry deals
// their tactics (three engage, the rest hang back), and the fight runs for a while before it
// is measured, so that walking, attacks, blocks, blows and knockdowns are all in the mix.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/support/AllocationCount.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/core/Health_agwrhone.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyManager.h"

namespace {

// Swallows the log: a long fight writes many lines, and the benchmark measures the game.
class QuietLog : public engine::LogSink {
public:
    QuietLog() { engine::Log::addSink(this); }
    ~QuietLog() override { engine::Log::removeSink(this); }
    void write(const engine::LogLine&) override {}
};

struct Fight {
    explicit Fight(int opponents) : world({KA_ASSET_DIR, 9}) {
        world.emplace<engine::PhysicsWorld>();
        world.emplace<engine::AnimationSystem>();
        engine::Object& floor = world.createObject("Floor");
        floor.setLayer(engine::layer::Environment);
        floor.transform().setPosition({0.f, -0.5f, 0.f});
        floor.addComponent<engine::BoxCollider>().size = {400.f, 1.f, 400.f};

        engine::Object* player = world.instantiate("HeroFighter", {3.f, 0.f, 0.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
        // The player takes every blow but never falls, so that the fight goes on.
        player->component<game::Health_agwrhone>()->invulnerable = true;
        for (int i = 0; i < opponents; ++i) {
            const float x = -1.f - 1.6f * static_cast<float>(i / 5);
            const float z = -3.f + 1.5f * static_cast<float>(i % 5);
            engine::Object* o = world.instantiate("LevelOpponent_4", {x, 0.f, z}, glm::quat(1.f, 0.f, 0.f, 0.f));
            o->component<game::Health_agwrhone>()->invulnerable = true;
        }
        run(2);
        game::EnemyManager::SetEnemyTactics();
        run(1800);  // half a minute of fighting: every effect of the pool has been shown
    }
    ~Fight() {
        game::EnemyManager::enemyList.clear();
        game::EnemyManager::activeEnemies.clear();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.runFrame(1.0 / 60);
    }

    engine::World world;
};

void registerOnce() {
    static const bool done = [] {
        game::registerEveryType();
        return true;
    }();
    (void)done;
}

void BM_FightFrame(benchmark::State& state) {
    registerOnce();
    QuietLog quiet;
    game::EnemyManager::enemyList.clear();
    game::EnemyManager::activeEnemies.clear();
    Fight fight(static_cast<int>(state.range(0)));
    // KA_TRACE_ALLOCATIONS=N writes the call stacks of the first N allocations of the measured frames.
    if (const char* trace = std::getenv("KA_TRACE_ALLOCATIONS")) traceAllocations(std::atoi(trace));
    const long allocationsBefore = allocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        fight.world.runFrame(1.0 / 60);
        ++frames;
    }
    // Read before the counters below are added: they allocate themselves.
    const long allocations = allocationCount() - allocationsBefore;
    traceAllocations(0);
    state.counters["opponents"] = static_cast<double>(state.range(0));
    state.counters["registered"] = static_cast<double>(game::EnemyManager::enemyList.size());
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    // A steady fight frame must not touch the heap.
    if (allocations > 0)
        state.SkipWithError((std::to_string(allocations) + " heap allocations in " + std::to_string(frames) +
                             " fight frames (KA_TRACE_ALLOCATIONS=N shows where)")
                                .c_str());
}

}  // namespace

BENCHMARK(BM_FightFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
