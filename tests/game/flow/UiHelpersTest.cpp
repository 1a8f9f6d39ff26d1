// The text flicker, the sliding help caption and the frame-rate counter.
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/core/FPSCounter.h"
#include "game/flow/ButtonFlicker.h"
#include "game/flow/UIHelpText.h"

using namespace engine;
using namespace flow_test;

namespace {
// Tests three small text helpers by attaching each to a label under the UI root and reading the
// text's state frame by frame. FlowWorld keeps that root inactive until start(), so components are
// added and set up first; start() then activates it and already runs one frame.
UiText& label(FlowWorld& w, const std::string& name) {
    Object& o = w.objects().createObject(name, &w.root);
    o.addComponent<UiRect>().size = {300, 50};
    return o.addComponent<UiText>();
}
}  // namespace

TEST(ButtonFlicker, BlinksAboutSixTimesInASecondAndEndsShown) {
    FlowWorld w;
    UiText& text = label(w, "TapToContinue");
    auto& flicker = text.object().addComponent<game::ButtonFlicker>();
    flicker.buttonText = &text;
    w.start();
    flicker.StartButtonFlicker();
    int cycles = 0;
    bool wasShown = text.enabled();
    for (int i = 0; i < 60; ++i) {
        w.frame();
        // Counts only changes from hidden to shown, so one full blink adds one.
        if (text.enabled() && !wasShown) ++cycles;
        wasShown = text.enabled();
    }
    EXPECT_GE(cycles, 5);  // 40 rad/s is 6.4 cycles a second
    EXPECT_LE(cycles, 7);
    w.frames(3);
    EXPECT_TRUE(text.enabled());
}

TEST(ButtonFlicker, DisablingItShowsTheTextAgain) {
    FlowWorld w;
    UiText& text = label(w, "TapToContinue");
    auto& flicker = text.object().addComponent<game::ButtonFlicker>();
    flicker.buttonText = &text;
    w.start();
    flicker.StartButtonFlicker();
    // Stops on the first hidden frame. Without the check below, the test could pass on a text that
    // was never hidden.
    for (int i = 0; i < 30 && text.enabled(); ++i) w.frame();
    ASSERT_FALSE(text.enabled());
    flicker.setEnabled(false);
    EXPECT_TRUE(text.enabled());
}

TEST(UIHelpText, WaitsThenSlidesUpByItsHeightAndGoes) {
    for (const bool destroy : {true, false}) {
        FlowWorld w;
        UiText& caption = label(w, "Help");
        caption.object().component<UiRect>()->position = {0, -100};
        auto& help = caption.object().addComponent<game::UIHelpText>();
        help.DestroyOnFinish = destroy;
        w.start();
        UiRect& rect = *caption.object().component<UiRect>();
        // With the frame run by start() this makes 419, one short of the seven seconds (420
        // frames) that the caption waits.
        w.frames(7 * 60 - 2);
        EXPECT_FLOAT_EQ(rect.position.y, -100.f);
        // Now 481 frames, about one second into a two-second slide: half of the height of 50 is
        // 25, so -100 becomes -75.
        w.frames(60 + 2);  // half way along the curve: smoothstep(0.5) = 0.5
        EXPECT_NEAR(rect.position.y, -75.f, 1.5f);
        w.frames(61);
        if (destroy) {
            EXPECT_EQ(w.objects().findObject("Help"), nullptr);
        } else {
            EXPECT_FLOAT_EQ(rect.position.y, -50.f);  // exactly its own height above where it began
        }
    }
}

TEST(FPSCounter, ShowsTheRateWhenTheSettingsAskForIt) {
    FlowWorld w;
    UiText& text = label(w, "FPS");
    // Hidden beforehand, so that the counter itself has to show it.
    text.setEnabled(false);
    auto& counter = text.object().addComponent<game::FPSCounter>();
    w.start();
    w.frames(70);
    EXPECT_TRUE(text.enabled());
    EXPECT_EQ(counter.FramesPerSec, 60);
    EXPECT_EQ(text.text, "FPS:60");
    // Frozen game time (the mission dialog) does not freeze the counter.
    w.time().setScale(0.f);
    // Two seconds of real time at 30 frames a second, while game time stands still.
    for (int i = 0; i < 60; ++i) w.frame(1.0 / 30);
    EXPECT_EQ(text.text, "FPS:30");
}

TEST(FPSCounter, RemovesItselfWithoutTheSetting) {
    // These assets lack the setting, so the counter's whole object must go.
    FlowWorld w(std::string(KA_SOURCE_DIR) + "/tests/game/flow/fixtures/empty");
    label(w, "FPS").object().addComponent<game::FPSCounter>();
    w.start();
    w.frame();
    EXPECT_EQ(w.objects().findObject("FPS"), nullptr);
}
