// A freezing cover over the 3D view: what it hides is drawn once and kept, the UI beneath it
// drawn again over the kept 3D view when it changes, and all of it live again as soon as the
// cover goes.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using uitest::quad;

// A white box before a blue sky, a HUD panel at the top left, and a loading panel's dark
// backdrop over the whole screen that lets some of all that through.
class FrozenViewScene : public uitest::UiTestScene {
public:
    // One frame of the HUD panel (in `panel`'s colour) and, when `covered`, the cover over it.
    engine::Image frame(glm::vec4 panel, bool covered, glm::vec2 coverSize = glm::vec2(0.f)) {
        std::vector<engine::UiDrawCommand> ui{quad({20, 20}, {300, 100}, panel)};
        if (covered) {
            ui.push_back(quad({0, 0}, coverSize == glm::vec2(0.f) ? screen : coverSize, {0.02f, 0.03f, 0.06f, 0.5f}));
            ui.back().freezesBelow = true;
            ui.push_back(quad(screen * 0.5f - 40.f, screen * 0.5f + 40.f, {1, 0.8f, 0.2f, 1}));  // a loading dot
        }
        return UiTestScene::frame(ui);
    }
    glm::u8vec4 centre(const engine::Image& image) const { return image.at(image.width / 2 - 60, image.height / 2); }
};

class UiFrozenViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs these under Xvfb)";
    }
};

const glm::vec4 kYellow(1, 0.9f, 0.1f, 1), kGreen(0.1f, 0.9f, 0.1f, 1);

TEST_F(UiFrozenViewTest, WhatTheCoverHidesIsDrawnOnceAndLiveAgainWhenItGoes) {
    FrozenViewScene scene;
    const engine::Image first = scene.frame(kYellow, true);
    EXPECT_GT(scene.centre(first).r, 100) << "the first frame under the cover draws the 3D view: the box shows through";

    // The box goes out of sight: under the cover the kept picture still shows it, on every
    // frame, also once the still layers above the picture are kept as well.
    scene.box->transform().setLocalPosition({0, 50, 0});
    int firstDraws = 0;
    for (int i = 0; i < 6; ++i) {
        const engine::Image still = scene.frame(kYellow, true);
        EXPECT_EQ(scene.partsDrawn(), 0) << "frame " << i;
        EXPECT_EQ(still.pixels, first.pixels) << "frame " << i;
        if (i == 0) firstDraws = scene.renderer->stats().drawCalls;
    }
    EXPECT_LE(scene.renderer->stats().drawCalls, firstDraws);

    // A change of the UI beneath the cover shows at once, over the 3D view as the cover found
    // it: the view is not drawn again while the cover is up.
    for (int i = 0; i < 2; ++i) {
        const engine::Image changed = scene.frame(i == 0 ? kGreen : kYellow, true);
        EXPECT_EQ(scene.partsDrawn(), 0) << "change " << i;
        EXPECT_EQ(scene.centre(changed), scene.centre(first)) << "change " << i << ": the kept box";
        EXPECT_EQ(changed.at(100, 60).g > changed.at(100, 60).r, i == 0) << "change " << i << ": the panel's new colour";
    }
    EXPECT_EQ(scene.frame(kYellow, true).pixels, first.pixels) << "the panel as it was: the first frame again";

    // Without the cover the 3D view is drawn again at once, and a cover that comes back keeps
    // the view as it is then.
    scene.box->transform().setLocalPosition({0, 0, 0});
    const engine::Image uncovered = scene.frame(kGreen, false);
    EXPECT_GT(scene.centre(uncovered).r, 200) << "the box, live and unshaded";
    scene.box->transform().setLocalPosition({0, 50, 0});
    scene.frame(kGreen, false);
    EXPECT_LT(scene.centre(scene.frame(kGreen, true)).r, 60) << "covered again: the sky, not the box that left";
}

// Under the cover a fader fades out over a still HUD: each frame shows what a renderer drawing
// it all afresh shows, while the 3D view is drawn only on the first.
TEST_F(UiFrozenViewTest, AFaderFadingBeneathTheCoverShowsAsDrawnAfresh) {
    const auto fading = [](int frame, glm::vec2 screen) {
        const float alpha = 0.95f - 0.1f * static_cast<float>(frame);
        std::vector<engine::UiDrawCommand> ui{quad({20, 20}, {300, 100}, kYellow, "ui_button_round"),
                                              quad({900, 20}, {1200, 100}, kGreen),
                                              quad({0, 0}, screen, {0, 0, 0, alpha})};
        ui.push_back(quad({0, 0}, screen, {0.02f, 0.03f, 0.06f, 0.5f}));
        ui.back().freezesBelow = true;
        ui.push_back(quad(screen * 0.5f - 40.f, screen * 0.5f + 40.f, {1, 0.8f, 0.2f, 1}));
        return ui;
    };
    constexpr int kFrames = 10;
    // One renderer (and GL context) at a time: first each frame drawn afresh, the 3D view live.
    std::vector<engine::Image> expected;
    for (int i = 0; i < kFrames; ++i) {
        FrozenViewScene fresh;
        expected.push_back(fresh.UiTestScene::frame(fading(i, fresh.screen)));
    }
    FrozenViewScene kept;
    for (int i = 0; i < kFrames; ++i) {
        const engine::Image shown = kept.UiTestScene::frame(fading(i, kept.screen));
        if (i > 0) EXPECT_EQ(kept.partsDrawn(), 0) << "frame " << i;
        int worst = 0;
        for (std::size_t p = 0; p < shown.pixels.size(); ++p)
            worst = std::max(worst, std::abs(shown.pixels[p] - expected[static_cast<std::size_t>(i)].pixels[p]));
        EXPECT_LE(worst, 2) << "frame " << i;
    }
    // Once the fader stands still, what lies beneath the cover is kept again: the frame after
    // the one that looked like the one before is one picture and what is over the cover.
    std::vector<int> draws;
    for (int i = 0; i < 3; ++i) {
        const engine::Image shown = kept.UiTestScene::frame(fading(kFrames - 1, kept.screen));
        draws.push_back(kept.drawCalls());
        int worst = 0;
        for (std::size_t p = 0; p < shown.pixels.size(); ++p)
            worst = std::max(worst, std::abs(shown.pixels[p] - expected.back().pixels[p]));
        EXPECT_LE(worst, 2) << "still frame " << i;
    }
    EXPECT_LT(draws[1], draws[0]);
    EXPECT_EQ(draws[2], draws[1]);
}

// A freezing image that leaves part of the screen open freezes nothing: the open part is live.
TEST_F(UiFrozenViewTest, ACoverThatLeavesPartOfTheScreenOpenFreezesNothing) {
    FrozenViewScene scene;
    for (int i = 0; i < 3; ++i) {
        scene.box->transform().setLocalPosition({0.f, i == 1 ? 50.f : 0.f, 0.f});
        const engine::Image image = scene.frame(kYellow, true, scene.screen * glm::vec2(0.75f, 1.f));
        EXPECT_EQ(scene.centre(image).r > 100, i != 1) << "frame " << i << ": the box where it is now";
    }
}

}  // namespace
