// Pointer routing: the top-most widget under each pointer gets it; several pointers at once.
#include <gtest/gtest.h>

#include "UiWorld.h"

using namespace engine;
using namespace ui_test;

using Seen = std::vector<std::string>;

TEST(Routing, TheTopMostWidgetWins) {
    UiWorld w;
    Object& canvas = w.canvas();
    auto& under = w.box(canvas, "under", {0, 0}, {200, 200}).addComponent<Probe>();
    auto& over = w.box(canvas, "over", {50, 0}, {200, 200}).addComponent<Probe>();  // a later sibling is on top
    w.tap(1, {700, 360});                                                         // where both overlap
    EXPECT_EQ(over.seen, (Seen{"enter 1 700,360", "down 1 700,360", "up 1 700,360", "click 1 700,360", "exit 1 700,360"}));
    EXPECT_TRUE(under.seen.empty());
    w.tap(1, {560, 360});  // only the lower one is there
    EXPECT_EQ(under.seen.size(), 5u);

    // A canvas with a higher sort order is above, even when it was made first.
    UiWorld w2;
    auto& popup = w2.box(w2.canvas("popup", 5), "popup", {0, 0}, {100, 100}).addComponent<Probe>();
    auto& hud = w2.box(w2.canvas("hud", 0), "hud", {0, 0}, {100, 100}).addComponent<Probe>();
    w2.tap(1, {640, 360});
    EXPECT_EQ(popup.seen.size(), 5u);
    EXPECT_TRUE(hud.seen.empty());
}

TEST(Routing, WhatCatchesPointersAndWhatLetsThemThrough) {
    UiWorld w;
    Object& canvas = w.canvas();
    Object& buttonObject = w.button(canvas, "button", {0, 0}, {200, 100});
    int clicks = 0;
    buttonObject.component<UiButton>()->clicked.subscribe([&] { ++clicks; });
    // The label on the button lets touches through to it; an image on the label would pass
    // them to the button as well, being part of it.
    w.box(buttonObject, "label", {0, 0}, {200, 100}).addComponent<UiText>().text = "Go";
    w.tap(1, {640, 360});
    EXPECT_EQ(clicks, 1);

    // A full-screen image above the button takes the touch (and nobody handles it).
    Object& cover = w.rect(canvas, "cover", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    auto& coverImage = cover.addComponent<UiImage>();
    w.tap(1, {640, 360});
    EXPECT_EQ(clicks, 1);

    coverImage.setEnabled(false);  // a disabled image neither draws nor catches
    w.tap(1, {640, 360});
    EXPECT_EQ(clicks, 2);

    coverImage.setEnabled(true);
    coverImage.catchesPointers = false;
    w.tap(1, {640, 360});
    EXPECT_EQ(clicks, 3);

    coverImage.catchesPointers = true;
    cover.addComponent<UiGroup>().blocksPointers = false;
    w.tap(1, {640, 360});
    EXPECT_EQ(clicks, 4);

    cover.component<UiGroup>()->blocksPointers = true;
    cover.setActive(false);  // hidden UI objects are not there at all
    w.tap(1, {640, 360});
    EXPECT_EQ(clicks, 5);
}

TEST(Routing, TwoTouchesAtOnceEachKeepTheirWidget) {
    UiWorld w;
    Object& canvas = w.canvas();
    auto& stick = w.box(canvas, "stick", {-400, -200}, {200, 200}).addComponent<Probe>();
    Object& punch = w.button(canvas, "punch", {400, -200}, {120, 120});
    auto& punchProbe = punch.addComponent<Probe>();
    w.down(1, {240, 560});  // thumb on the stick
    w.frame();
    w.move(1, {270, 560});
    w.down(2, {1040, 560});  // the other thumb on the button, in the same frame
    w.frame();
    EXPECT_TRUE(punch.component<UiButton>()->pressed());
    w.move(1, {290, 540});
    w.up(2, {1040, 560});
    w.frame();
    w.up(1, {290, 540});
    w.frame();
    EXPECT_EQ(stick.seen, (Seen{"enter 1 240,560", "down 1 240,560", "drag 1 270,560", "drag 1 290,540",
                                "up 1 290,540", "click 1 290,540", "exit 1 290,540"}));
    EXPECT_EQ(punchProbe.seen, (Seen{"enter 2 1040,560", "down 2 1040,560", "up 2 1040,560", "click 2 1040,560",
                                     "exit 2 1040,560"}));
}

TEST(Routing, ADragThatLeavesAButtonExitsAndDoesNotClick) {
    UiWorld w;
    Object& b = w.button(w.canvas(), "b", {0, 0}, {100, 100});
    auto& probe = b.addComponent<Probe>();
    auto& button = *b.component<UiButton>();
    const auto& image = *b.component<UiImage>();
    int clicks = 0;
    button.clicked.subscribe([&] { ++clicks; });

    w.down(1, {640, 360});
    w.frame();
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(image.tint(), button.pressedColor);
    w.move(1, {800, 360});
    w.frame();
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(image.tint(), button.normalColor);
    w.up(1, {800, 360});
    w.frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(probe.seen, (Seen{"enter 1 640,360", "down 1 640,360", "exit 1 800,360", "drag 1 800,360", "up 1 800,360"}));

    // Coming back over it before letting go still clicks.
    w.down(1, {640, 360});
    w.frame();
    w.move(1, {800, 360});
    w.frame();
    w.move(1, {650, 360});
    w.frame();
    w.up(1, {650, 360});
    w.frame();
    EXPECT_EQ(clicks, 1);
}
