// Layout: the canvas scale and the rectangles in window pixels, at two window sizes.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/ui/UiSafeArea.h"

using namespace engine;
using namespace ui_test;

TEST(CanvasScale, FollowsWidthHeightOrABlend) {
    struct Case {
        glm::vec2 window;
        float match;
        float scale;
    };
    UiWorld w;
    auto& canvas = *w.canvas().component<UiCanvas>();
    for (const Case c : {Case{{1280, 720}, 1.f, 1.f}, Case{{2340, 1080}, 1.f, 1.5f}, Case{{2340, 1080}, 0.f, 1.828125f},
                         Case{{2560, 1440}, 0.5f, 2.f}, Case{{1600, 1080}, 0.5f, std::sqrt(1.25f * 1.5f)}}) {
        canvas.match = c.match;
        EXPECT_NEAR(canvas.scaleFor(c.window), c.scale, 1e-5) << c.window.x << "x" << c.window.y << " match " << c.match;
    }
}

TEST(CanvasScale, ByAspectFitsTheWholeReferenceOnEveryShape) {
    struct Case {
        glm::vec2 window;
        float scale;
    };
    UiWorld w;
    auto& canvas = *w.canvas().component<UiCanvas>();
    canvas.matchByAspect = true;
    canvas.match = 0.3f;  // ignored
    // 16:9 as drawn, 4:3 by its width, 21:9 and a portrait window by the side that is short.
    for (const Case c : {Case{{1280, 720}, 1.f}, Case{{1024, 768}, 0.8f}, Case{{2400, 1080}, 1.5f},
                         Case{{1920, 1080}, 1.5f}, Case{{720, 1280}, 0.5625f}}) {
        const float s = canvas.scaleFor(c.window);
        EXPECT_NEAR(s, c.scale, 1e-5) << c.window.x << "x" << c.window.y;
        EXPECT_GE(c.window.x / s, 1280.f - 1e-3f);
        EXPECT_GE(c.window.y / s, 720.f - 1e-3f);
    }
}

TEST(SafeArea, PullsInOnlyTheSidesThatReachIntoTheInsets) {
    UiWorld w(2400, 1080);
    w.screen.safeLeft = 90.f;   // a notch on the left
    w.screen.safeBottom = 30.f; // the gesture bar
    Object& canvas = w.canvas();
    canvas.component<UiCanvas>()->matchByAspect = true;
    Object& safe = w.rect(canvas, "safe", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    safe.addComponent<UiSafeArea>();
    // A button in the bottom left corner of the safe area, and a centred box that no inset touches.
    Object& corner = w.rect(safe, "corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100});
    Object& middle = w.rect(canvas, "middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    w.ui.layoutNow(w.world());
    const UiRect& s = *safe.component<UiRect>();
    EXPECT_EQ(s.pixelMin(), glm::vec2(90.f, 0.f));
    EXPECT_EQ(s.pixelMax(), glm::vec2(2400.f, 1050.f));
    const UiRect& c = *corner.component<UiRect>();
    EXPECT_NEAR(c.pixelMin().x, 90.f + 15.f, 1e-3);  // 10 units at scale 1.5
    EXPECT_NEAR(c.pixelMax().y, 1050.f - 15.f, 1e-3);
    EXPECT_NEAR(middle.component<UiRect>()->pixelMin().x, 1200.f - 75.f, 1e-3);
    // A script aims at the same place without a layout pass.
    const auto found = UiSystem::locate(w.world(), "corner");
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->centre.x, 90.f + 15.f + 75.f, 1e-3);
    // Insets wider than the rectangle leave it empty, not turned inside out.
    w.screen.safeLeft = 3000.f;
    w.ui.layoutNow(w.world());
    EXPECT_GE(s.pixelMax().x, s.pixelMin().x);
}

namespace {
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec4 at1280x720;   // min x, min y, max x, max y in pixels
    glm::vec4 at2340x1080;  // a wide phone: the canvas matches height, scale 1.5
};

class Layout : public ::testing::TestWithParam<RectCase> {};
}  // namespace

TEST_P(Layout, PlacesTheRectangleAtBothWindowSizes) {
    const RectCase& c = GetParam();
    for (const auto& [window, expected] : {std::pair{glm::ivec2(1280, 720), c.at1280x720},
                                           std::pair{glm::ivec2(2340, 1080), c.at2340x1080}}) {
        UiWorld w(window.x, window.y);
        Object& canvas = w.canvas();
        Object& parent = w.box(canvas, "parent", {0, 0}, {200, 100});
        Object& o = c.name == std::string("stretchInsideParent")
                        ? w.rect(parent, "it", c.anchorMin, c.anchorMax, c.pivot, c.position, c.size)
                        : w.rect(canvas, "it", c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        w.ui.layoutNow(w.world());
        const UiRect& r = *o.component<UiRect>();
        const glm::vec4 got(r.pixelMin(), r.pixelMax());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-3) << window.x << " coordinate " << i;
        // The same rectangle found by name without a layout pass.
        const auto found = UiSystem::locate(w.world(), "it");
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->centre.x, (expected.x + expected.z) / 2, 1e-3);
        EXPECT_NEAR(found->centre.y, (expected.y + expected.w) / 2, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rects, Layout,
    ::testing::Values(
        RectCase{"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100},
                 {540, 310, 740, 410}, {1020, 465, 1320, 615}},
        // Anchored to the bottom left corner, 20 units in and 30 up.
        RectCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 640, 120, 690}, {30, 960, 180, 1035}},
        RectCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {1190, 10, 1270, 50}, {2205, 15, 2325, 75}},
        // A bar across the top, 20 units from each side: the wide window gives it more length.
        RectCase{"stretchedAcross", {0, 1}, {1, 1}, {.5f, 1}, {0, -20}, {-40, 60}, {20, 20, 1260, 80},
                 {30, 30, 2310, 120}},
        RectCase{"stretchInsideParent", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {550, 320, 730, 400},
                 {1035, 480, 1305, 600}},
        RectCase{"offCentrePivot", {.5f, .5f}, {.5f, .5f}, {0, 1}, {100, 0}, {50, 50}, {740, 360, 790, 410},
                 {1320, 540, 1395, 615}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Layout, ConversionsBetweenPixelsAndUnits) {
    UiWorld w(2340, 1080);
    Object& knob = w.box(w.canvas(), "knob", {0, 0}, {40, 40});
    w.ui.layoutNow(w.world());
    auto& r = *knob.component<UiRect>();
    EXPECT_EQ(r.screenToLocal({1170 + 30, 540 - 15}), glm::vec2(20, 10));  // units point up
    EXPECT_EQ(r.localToScreen({20, 10}), glm::vec2(1200, 525));
    r.movePivotTo({1170 + 60, 540});
    EXPECT_EQ(r.position, glm::vec2(40, 0));
    EXPECT_EQ(r.pixelCentre(), glm::vec2(1230, 540));
    EXPECT_EQ(r.unitSize(), glm::vec2(40, 40));
}

TEST(Layout, HiddenObjectsAndInactiveCanvasesAreLeftOut) {
    UiWorld w;
    Object& canvas = w.canvas();
    w.box(canvas, "shown", {0, 0}, {10, 10});
    Object& hidden = w.box(canvas, "hidden", {0, 0}, {10, 10});
    w.box(hidden, "child", {0, 0}, {10, 10});
    hidden.setActive(false);
    w.ui.layoutNow(w.world());
    std::vector<std::string> names;
    for (const UiNode& n : w.ui.layout().nodes()) names.push_back(n.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "shown"}));
    EXPECT_TRUE(UiSystem::locate(w.world(), "shown"));
    EXPECT_FALSE(UiSystem::locate(w.world(), "child"));
    canvas.setActive(false);
    w.ui.layoutNow(w.world());
    EXPECT_TRUE(w.ui.layout().nodes().empty());
    EXPECT_FALSE(UiSystem::locate(w.world(), "shown"));
}
