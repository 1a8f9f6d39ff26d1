// What the ad layer adds to a frame: every banner of every placement shown at once over a
// game screen, against the same screen without ads, headless (update only) and drawn by the
// renderer in a hidden window (the software renderer under Xvfb); the cost of LoadAllAds;
// heap allocations in a steady frame with the ads on screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/support/AllocationCount.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/services/AdNetworks.h"
#include "engine/services/PrimaryAdNetwork.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsScript.h"
#include "game/ads/AdsTypes.h"

namespace {

using namespace engine;

struct AdScreen {
    World world{{KA_ASSET_DIR, 1}};
    InputSystem& input = (game::registerAdsTypes(), registerRenderTypes(), world.emplace<InputSystem>());
    UiSystem& ui = world.emplace<UiSystem>(world);
    game::AdsScript* script = nullptr;

    AdScreen(bool draw, bool ads) {
        if (draw) {
            RenderOptions options;
            options.window.hidden = true;
            options.window.vsync = false;
            options.keepLastFrame = false;
            installRenderer(world, options);
        }
        AdSimulationSettings settings;
        settings.primary.defaults.latency = 0.0;
        installAdNetworks(world, settings);
        gameScreen();
        frames(6);  // both variants measured from the same warmed-up state
        if (!ads) return;
        Object& manager = world.createObject("AdsManager");
        script = &manager.addComponent<game::AdsScript>();
        script->cancelCalls("LoadScene");
        script->BannerId = script->BannerId1 = script->BannerId2 = "banner";
        script->LoadAllAds();
        for (auto request : {&game::AdsScript::Request_SmartB, &game::AdsScript::Request_TopCenterB,
                             &game::AdsScript::Request_BottomRightB, &game::AdsScript::Request_BottomCenterB,
                             &game::AdsScript::Request_TopRightLargeB})
            (script->*request)();
        frames(3);  // every view loaded
        for (auto show : {&game::AdsScript::Show_TopLeftB, &game::AdsScript::Show_TopRightB,
                          &game::AdsScript::Show_BottomLeftB, &game::AdsScript::Show_TopLeftLargeB,
                          &game::AdsScript::Show_BottomLeftLargeB, &game::AdsScript::Show_TopCenterB,
                          &game::AdsScript::Show_BottomRightB, &game::AdsScript::Show_BottomCenterB,
                          &game::AdsScript::Show_SmartB, &game::AdsScript::Show_TopRightLargeB,
                          &game::AdsScript::Show_BottomRightLargeB})
            (script->*show)();
        frames(3);
    }
    // A HUD-like screen: bars, a few buttons and labels.
    void gameScreen() {
        Object& canvas = world.createObject("Game");
        canvas.addComponent<UiCanvas>();
        for (int i = 0; i < 40; ++i) {
            Object& panel = world.createObject("Panel", &canvas);
            auto& r = panel.addComponent<UiRect>();
            r.position = {static_cast<float>(i % 8) * 150.f - 560.f, static_cast<float>(i / 8) * 120.f - 240.f};
            r.size = {120, 80};
            panel.addComponent<UiImage>().color = {0.2f, 0.3f, 0.6f, 1.f};
            Object& label = world.createObject("Label", &panel);
            label.addComponent<UiRect>().size = {110, 30};
            label.addComponent<UiText>().text = "Level " + std::to_string(i + 1);
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(1.0 / 60);
    }
};

void frameBench(benchmark::State& state, bool draw) {
    if (draw && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    AdScreen s(draw, state.range(0) != 0);
    const long before = allocationCount();
    for (auto _ : state) s.world.runFrame(1.0 / 60);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}

// Arg 0: the game screen alone; 1: with every placement's banners shown. The difference is
// what the ads add.
void AdsFrameUpdate(benchmark::State& state) { frameBench(state, false); }
BENCHMARK(AdsFrameUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void AdsFrameDrawn(benchmark::State& state) { frameBench(state, true); }
BENCHMARK(AdsFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LoadAllAds(benchmark::State& state) {
    AdScreen s(false, true);
    for (auto _ : state) s.script->LoadAllAds();  // each request replaces (and destroys) the last
    state.counters["views"] = static_cast<double>(s.world.get<PrimaryAdNetwork>()->liveBannerViews());
}
BENCHMARK(LoadAllAds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
