// The UI's share of a frame: layout, routing two held touches and filling the draw list,
// for a screen of N widgets (a panel with a button and a label each). The cost should grow
// with N and a steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTypes.h"

namespace {

using namespace engine;

// Members are built in the order declared: the world first, then the two systems placed in it.
// Once constructed, the screen has two touches held down and three frames behind it, so a timed
// loop starts from a running screen.
struct Screenful {
    World world{{KA_ASSET_DIR, 1}};
    // The comma expression runs registerUiTypes() before the input system exists, and so before
    // the constructor body adds a UI component.
    InputSystem& input = (registerUiTypes(), world.emplace<InputSystem>());
    UiSystem& ui = world.emplace<UiSystem>(world);

    explicit Screenful(int widgets) {
        Object& canvas = world.createObject("Canvas");
        canvas.addComponent<UiCanvas>();
        for (int i = 0; i < widgets; ++i) {
            Object& panel = world.createObject("Panel" + std::to_string(i), &canvas);
            auto& r = panel.addComponent<UiRect>();
            // Twenty panels to a row, 60 apart across and 40 apart down. Widget 57 falls in column
            // 17 of row 2, which gives (420, -220).
            r.position = {static_cast<float>(i % 20) * 60.f - 600.f, static_cast<float>(i / 20) * 40.f - 300.f};
            r.size = {56, 36};
            panel.addComponent<UiImage>().sprite = "panel";
            Object& button = world.createObject("Button", &panel);
            button.addComponent<UiRect>().size = {40, 20};
            // Odd widgets fill radially and even ones horizontally, so both kinds of fill are part
            // of the measured cost.
            button.addComponent<UiImage>().fillMethod = i % 2 ? FillMethod::Radial360 : FillMethod::Horizontal;
            button.addComponent<UiButton>();
            Object& label = world.createObject("Label", &panel);
            label.addComponent<UiRect>().size = {56, 12};
            label.addComponent<UiText>().text = "Level " + std::to_string(i + 1) + " of the arena";
        }
        press(1, {100, 600});
        press(2, {1100, 600});
        // These frames run outside the timed loops. The first one takes in both presses, which
        // were queued just above, together with its own moves.
        for (int i = 0; i < 3; ++i) frame(i);
    }
    void press(int id, glm::vec2 at) {
        input.queue(InputEvent::pointer(InputEvent::Type::PointerDown, id, at, InputDevice::Touch));
    }
    void frame(int i) {
        // Both thumbs keep moving, as on the stick and a held button.
        const float wobble = static_cast<float>(i % 8);
        // The ids match the two presses. The wobble runs from 0 to 7 and starts over, so each
        // frame moves both touches to a new place.
        input.queue(InputEvent::pointer(InputEvent::Type::PointerMove, 1, {100 + wobble, 600}, InputDevice::Touch));
        input.queue(InputEvent::pointer(InputEvent::Type::PointerMove, 2, {1100, 600 - wobble}, InputDevice::Touch));
        world.runFrame(1.0 / 60);
    }
};

void UiFrame(benchmark::State& state) {
    Screenful s(static_cast<int>(state.range(0)));
    int i = 0;
    // Read after the screen is built and warmed up, so that only allocations made from here on are
    // counted.
    const long before = allocationCount();
    for (auto _ : state) s.frame(i++);
    // An average over the timed frames: 128 allocations in 64 frames would show as 2.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["commands"] = static_cast<double>(s.world.get<UiDrawList>()->commands().size());
    // N is the number of widgets; each one adds three objects to the canvas.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(UiFrame)->Arg(25)->Arg(100)->Arg(400)->Complexity(benchmark::oN);

void LocateByName(benchmark::State& state) {
    Screenful s(100);
    // A screen of 100 widgets holds Panel0 to Panel99, so the name is found. DoNotOptimize keeps
    // the compiler from dropping a lookup whose result is not used.
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::locate(s.world, "Panel57"));
}
BENCHMARK(LocateByName);

}  // namespace

BENCHMARK_MAIN();
