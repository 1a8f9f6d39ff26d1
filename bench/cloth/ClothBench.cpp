// What a cape costs: one sheet's step against a body, and a caped fighter's whole frame
// (animation, physics, the cloth) with the cape moving and with it switched off.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/AllocationCount.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/core/CapeCloth.h"
#include "game/core/ClothSheet.h"
#include "game/core/FighterCatalog.h"
#include "game/flow/FlowTypes.h"

namespace {

// Steps a single sheet without a world, so only the cloth's own work is timed.
void sheetStep(benchmark::State& state) {
    game::ClothShape shape;
    shape.topLeft = {-0.12f, 0.f, -0.13f};
    shape.topRight = {0.12f, 0.f, -0.13f};
    game::ClothSheet sheet;
    game::ClothFrame frame{{0.f, 1.4f, 0.f}};
    sheet.setup(shape, frame);
    std::array<game::ClothCapsule, game::CapeCloth::kBodyParts> body{};
    // Stacks level capsules downwards from 1.3 in steps of 0.08: 1.3, 1.22, 1.14. The radius of
    // 0.12 exceeds the step, so neighbours overlap and leave no gap for the cloth.
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = {{-0.1f, 1.3f - 0.08f * static_cast<float>(i), 0.f}, {0.1f, 1.3f - 0.08f * static_cast<float>(i), 0.f}, 0.12f};
    int step = 0;
    for (auto _ : state) {
        // Sways the anchor by up to 0.05 either way, about 63 steps to a cycle, so the sheet is
        // measured while moving.
        frame.origin.z = 0.05f * std::sin(0.1f * static_cast<float>(++step));
        sheet.step(frame, body, 0.f);
        benchmark::DoNotOptimize(sheet.points().data());
    }
    state.SetLabel(std::to_string(shape.columns * shape.rows) + " points");
}

// Crimson's model walking on a floor; range(0) 1 moves the cape, 0 switches it off.
void capedFighterFrame(benchmark::State& state) {
    // Registration comes before the world is filled, since the model is built by name from data.
    engine::registerPhysicsTypes();
    engine::registerAnimationTypes();
    engine::registerAudioTypes();
    engine::registerRenderTypes();
    engine::registerUiTypes();
    game::registerFlowTypes();
    game::registerGameTypes();
    engine::World world({KA_ASSET_DIR, 1});
    world.emplace<engine::PhysicsWorld>();
    world.emplace<engine::AnimationSystem>();
    engine::Object& floor = world.createObject("Floor");
    floor.setLayer(engine::layer::Environment);
    // The box is 1 high and centred at -0.5, which puts its top at 0, where the model is placed.
    floor.transform().setPosition({0.f, -0.5f, 0.f});
    floor.addComponent<engine::BoxCollider>().size = {40.f, 1.f, 40.f};
    game::FighterCatalog::of(world.resources());
    engine::Object* model = world.instantiate("FighterModel_SuperheroCrimson", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    auto& animator = model->addComponent<engine::Animator>();
    animator.setController("PlayerFighter");
    animator.play("Walk");
    // Switched before the warm-up, so each variant settles in the state it is measured in. The
    // model must have a CapeCloth: the result is used without a null check.
    model->componentInChildren<game::CapeCloth>()->setEnabled(state.range(0) != 0);
    for (int i = 0; i < 60; ++i) world.runFrame(1.0 / 60.0);
    // Read after the 60 warm-up frames, so allocations made by loading and settling are not
    // counted; the counter then divides the difference by the iterations.
    const long before = allocationCount();
    for (auto _ : state) world.runFrame(1.0 / 60.0);
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(sheetStep)->Unit(benchmark::kMicrosecond);
// Runs without the cape and then with it; the difference between the two is the cape's share of a
// frame.
BENCHMARK(capedFighterFrame)->ArgName("cape")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
