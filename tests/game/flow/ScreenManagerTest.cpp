// The screen manager: named screens shown and hidden by name, each change ending with a fade.
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace flow_test;

TEST(ScreenManager, CreationHidesEveryScreenAndTheUiOutlivesTheScene) {
    FlowWorld w;
    Object& won = w.screen("LevelComplete", "won");
    Object& lost = w.screen("GameOver", "lost");
    w.start();
    EXPECT_EQ(shown({&won, &lost}), (std::vector<bool>{false, false}));
    w.scenes().loadSceneNow("Arena");
    EXPECT_NE(w.objects().findObject("UI"), nullptr);
    EXPECT_NE(w.objects().findObject("Floor"), nullptr);
}

TEST(ScreenManager, TwoScreensOfOneNameShowTheLastAndCloseBoth) {
    FlowWorld w;
    Object& first = w.screen("LevelComplete", "first");
    Object& other = w.screen("GameOver", "other");
    Object& second = w.screen("LevelComplete", "second");
    w.start();
    w.manager->ShowMenu("LevelComplete");
    EXPECT_EQ(shown({&first, &other, &second}), (std::vector<bool>{false, false, true}));
    first.setActive(true);
    w.manager->CloseMenu("LevelComplete");
    EXPECT_EQ(shown({&first, &other, &second}), (std::vector<bool>{false, false, false}));
}

TEST(ScreenManager, ShowingWithoutHidingLeavesTheOthersUp) {
    FlowWorld w;
    Object& fight = w.screen("Hud", "fight");
    Object& controls = w.screen("TouchScreenControls", "controls");
    Object& lost = w.screen("GameOver", "lost");
    w.start();
    w.manager->ShowMenu("Hud");
    w.manager->ShowMenu("TouchScreenControls", false);
    EXPECT_EQ(shown({&fight, &controls, &lost}), (std::vector<bool>{true, true, false}));
    // The one-argument form hides everything else first; by name, as other code calls it.
    w.manager->invoke("ShowMenu", std::string("GameOver"));
    EXPECT_EQ(shown({&fight, &controls, &lost}), (std::vector<bool>{false, false, true}));
}

TEST(ScreenManager, MissingObjectsAndUnknownNamesAreLoggedAndTheRestGoesOn) {
    LogCapture log;
    FlowWorld w;
    w.addFader();
    Object& won = w.screen("LevelComplete", "won");
    w.manager->UIMenus.insert(w.manager->UIMenus.begin(), game::UI_Screen{"Broken", {}});
    won.setActive(true);
    w.start();
    EXPECT_TRUE(log.contains("Null ref found in UI with name: Broken"));
    EXPECT_FALSE(won.activeSelf());  // the entry after the broken one was still hidden

    w.manager->ShowMenu("Nowhere");
    EXPECT_TRUE(log.contains("no menu found with name: Nowhere"));
    EXPECT_TRUE(w.faderImage->enabled());  // the fade runs all the same
}

TEST(ScreenManager, ResultScreensRunTheGameplayControllersStep) {
    FlowWorld w;
    w.screen("LevelComplete", "won");
    w.screen("GameOver", "lost");
    w.screen("Pause", "pause");
    auto& step = w.objects().createObject("controller").addComponent<ResultStep>();
    w.start();
    w.manager->ShowMenu("Pause");
    w.manager->ShowMenu("LevelComplete");
    w.manager->ShowMenu("GameOver");
    w.manager->ShowMenu("Missing");
    EXPECT_EQ(step.shown, (std::vector<std::string>{"LevelComplete", "GameOver"}));
}

TEST(ScreenManager, TheFadeClearsAfterOnePointThreeSecondsAndThenLetsTouchesThrough) {
    FlowWorld w;
    Object& lost = w.screen("GameOver", "lost");
    int clicks = 0;
    w.button(lost, "Restart").clicked.subscribe([&] { ++clicks; });
    w.addFader();
    w.start();
    w.frames(10);

    const double calledAt = w.time().gameTime();
    w.manager->ShowMenu("GameOver");
    // Black at once, so the new screen never shows bare before the fade.
    EXPECT_TRUE(w.faderImage->enabled());
    EXPECT_FLOAT_EQ(w.faderImage->alpha(), 1.f);
    w.tap({640, 360});  // the fader is in the way
    EXPECT_EQ(clicks, 0);

    double clearedAt = -1.0;
    float alphaBefore = 1.f;
    for (int i = 0; i < 200 && clearedAt < 0.0; ++i) {
        alphaBefore = w.faderImage->alpha();
        w.frame();
        if (!w.faderImage->enabled()) clearedAt = w.time().gameTime();
    }
    ASSERT_GE(clearedAt, 0.0);
    EXPECT_GE(clearedAt - calledAt, 1.3 - 1e-4);
    EXPECT_LE(clearedAt - calledAt, 1.3 + 1.0 / 60 + 1e-4);
    EXPECT_GT(alphaBefore, 0.f);
    EXPECT_LT(alphaBefore, 0.05f);
    EXPECT_FLOAT_EQ(w.faderImage->alpha(), 0.f);
    w.tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST(ScreenManager, ANewFadeTakesOverFromARunningOne) {
    FlowWorld w;
    w.screen("GameOver", "lost");
    w.addFader();
    w.start();
    w.manager->FadeOut(2.f);  // by name: the wave system fades to black this way
    w.frames(6);
    w.manager->ShowMenu("GameOver");
    w.frames(2 * 60);
    // The fade-out started first must not finish later and leave the screen black.
    EXPECT_FALSE(w.faderImage->enabled());
    EXPECT_FLOAT_EQ(w.faderImage->alpha(), 0.f);
}

TEST(Fader, DirectionsAndAMissingImage) {
    FlowWorld w;
    w.addFader();
    w.start();
    w.fader->Fade(game::FADE::FadeOut, 0.5f, 0.f);
    w.frames(40);
    EXPECT_TRUE(w.faderImage->enabled());  // a fade to black stays
    EXPECT_FLOAT_EQ(w.faderImage->alpha(), 1.f);
    EXPECT_FLOAT_EQ(w.faderImage->color.r, 0.f);  // only the alpha changes

    w.fader->Fade(static_cast<game::FADE>(7), 0.5f, 0.f);  // not a direction: nothing happens
    w.frames(40);
    EXPECT_FLOAT_EQ(w.faderImage->alpha(), 1.f);

    w.fader->img = nullptr;
    w.fader->Fade(game::FADE::FadeIn, 0.5f, 0.f);
    w.frames(40);
    EXPECT_FLOAT_EQ(w.faderImage->alpha(), 1.f);
}
