// What a player sees of the test ads, read back from real GL frames: banners in their
// corners at their dp size over the game and under dialogs, and a full-screen ad that
// covers everything until its close button is tapped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/services/AdNetworks.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/PrimaryAdNetwork.h"
#include "engine/services/TestAdOverlay.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/support/TestWorld.h"

namespace {

using engine::BannerAnchor;
using engine::BannerSize;

// The banner's face: the light card inside its dark frame.
bool isFace(glm::u8vec4 p) { return p.r > 225 && p.g > 225 && p.b > 210; }
// The thresholds leave room around the colours painted below: the game's 0.9, 0.1, 0.1 is about
// 230, 26, 26 in bytes, and the dialog's 0.1, 0.2, 0.9 about 26, 51, 230. No pixel can pass two of
// the three tests, since they ask for red or green ranges that do not overlap.
bool isGame(glm::u8vec4 p) { return p.r > 150 && p.g < 60 && p.b < 60; }
bool isDialog(glm::u8vec4 p) { return p.b > 150 && p.r < 60; }

struct Box {
    // The bounds are inclusive and start inverted, so the first matching pixel sets all four. If
    // none matches, maxX stays -1, which is what empty() looks for.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
};

// One box is drawn round all the matches, so a single stray pixel of that colour elsewhere would
// stretch it. The tests therefore measure one banner at a time.
Box boxOf(const engine::Image& image, bool (*test)(glm::u8vec4)) {
    Box b;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (test(image.at(x, y))) {
                b.minX = std::min(b.minX, x);
                b.minY = std::min(b.minY, y);
                b.maxX = std::max(b.maxX, x);
                b.maxY = std::max(b.maxY, y);
            }
    return b;
}

int count(const engine::Image& image, bool (*test)(glm::u8vec4)) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += test(image.at(x, y));
    return n;
}

// A red game screen on a canvas of its own, the test networks, and a hidden window.
struct Screenshots : engine::test::TestWorld {
    engine::InputSystem* input = nullptr;
    engine::RenderSystem* renderer = nullptr;
    // A pointer because the networks can be installed only in the constructor's body, after the UI
    // system and the renderer are there.
    std::unique_ptr<engine::AdNetworks> ads;

    // The types are registered before any system or component that uses them is created. The red
    // game canvas comes last.
    Screenshots(int width, int height) {
        engine::registerRenderTypes();
        engine::registerUiTypes();
        input = &services().emplace<engine::InputSystem>();
        services().emplace<engine::UiSystem>(world());
        engine::RenderOptions options;
        options.window.hidden = true;
        options.window.vsync = false;
        options.window.width = width;
        options.window.height = height;
        options.keepLastFrame = true;
        renderer = &engine::installRenderer(world(), options);
        engine::AdSimulationSettings settings;
        settings.primary.defaults.latency = 0.0;  // an answer on the next frame keeps the test short
        ads = std::make_unique<engine::AdNetworks>(engine::installAdNetworks(world(), settings));
        engine::Object& game = objects().createObject("Game");
        game.addComponent<engine::UiCanvas>();
        auto& fill = objects().createObject("Fill", &game).addComponent<engine::UiImage>();
        fill.color = {0.9f, 0.1f, 0.1f, 1.f};
    }
    // Runs n frames, but reads back only the picture after the last one.
    engine::Image frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(1.0 / 60.0);
        return renderer->readFrame();
    }
};

class AdScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running, so no window is opened without a
        // display.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs these under Xvfb)";
    }
};

TEST_F(AdScreenshotTest, BannersLandInTheirCornersAtTheirSize) {
    struct Place {
        BannerAnchor anchor;
        BannerSize size;
    };
    const Place places[] = {
        {BannerAnchor::TopLeft, BannerSize::FullBanner},        {BannerAnchor::TopRight, BannerSize::FullBanner},
        {BannerAnchor::BottomLeft, BannerSize::Standard},       {BannerAnchor::BottomRight, BannerSize::MediumRectangle},
        {BannerAnchor::Top, BannerSize::Standard},              {BannerAnchor::Bottom, BannerSize::Standard},
        {BannerAnchor::Top, BannerSize::SmartFullWidth},
    };
    // Two heights give two scales from dp to pixels, so a size that is wrongly left in dp cannot
    // fit both.
    for (const glm::ivec2 window : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
        Screenshots s(window.x, window.y);
        // Before the first frame there is no picture, and reading it gives an empty image.
        ASSERT_EQ(s.renderer->readFrame().width, 0);
        // Pixels per dp, taken from the window's height alone.
        const float dp = static_cast<float>(window.y) / engine::kScreenHeightDp;
        for (const Place& p : places) {
            auto view = std::make_unique<engine::BannerView>(s.ads->primary, "unit-7", p.size, p.anchor);
            view->load({});
            // The request is answered on the next frame, since the latency is 0, which leaves
            // frames to lay out and draw the banner.
            const engine::Image shot = s.frames(3);
            ASSERT_EQ(shot.width, window.x);
            const Box face = boxOf(shot, isFace);
            ASSERT_FALSE(face.empty()) << engine::bannerAnchorName(p.anchor);
            // The banner's rectangle in pixels; the face lies 2 dp inside it.
            const glm::vec2 size = engine::bannerSizeDp(p.size, glm::vec2(window) / dp) * dp;
            const glm::vec2 at = engine::anchorPoint(p.anchor);
            const float left = (static_cast<float>(window.x) - size.x) * at.x;
            // Anchors count y upwards and image rows count downwards, hence 1 - at.y: an anchor y
            // of 1 gives top 0, and 0 gives the window's height less the banner's. In x, 0.5
            // leaves equal margins on both sides.
            const float top = (static_cast<float>(window.y) - size.y) * (1.f - at.y);
            const float inset = 2.f * dp;
            const std::string where = std::string(engine::bannerAnchorName(p.anchor)) + " " +
                                      std::string(engine::bannerSizeName(p.size)) + " at " +
                                      std::to_string(window.x);
            EXPECT_NEAR(face.minX, left + inset, 3.f) << where;
            // maxX is the last face pixel itself, so 1 is added to get the face's right edge.
            EXPECT_NEAR(face.maxX + 1, left + size.x - inset, 3.f) << where;
            EXPECT_NEAR(face.minY, top + inset, 3.f) << where;
            EXPECT_NEAR(face.maxY + 1, top + size.y - inset, 3.f) << where;
            // The banner has to be gone before the next place is measured, or its face would widen
            // the next box.
            view.reset();
            EXPECT_TRUE(boxOf(s.frames(2), isFace).empty()) << where << ": still drawn after it went";
        }
    }
}

TEST_F(AdScreenshotTest, BannersDrawOverTheGameAndUnderDialogs) {
    Screenshots s(1280, 720);
    engine::Object& dialog = s.objects().createObject("Dialog");
    dialog.addComponent<engine::UiCanvas>().sortOrder = engine::TestAdOverlay::kDialogLayer;
    engine::Object& card = s.objects().createObject("Card", &dialog);
    auto& rect = card.addComponent<engine::UiRect>();
    // Anchors and pivot all sit at the top-left corner, so the card hangs from the same corner as
    // the banner and overlaps it.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.f, 1.f};
    rect.size = {120.f, 120.f};
    card.addComponent<engine::UiImage>().color = {0.1f, 0.2f, 0.9f, 1.f};

    engine::BannerView view(s.ads->primary, "unit", BannerSize::MediumRectangle, BannerAnchor::TopLeft);
    view.load({});
    const engine::Image shot = s.frames(3);
    EXPECT_TRUE(isDialog(shot.at(60, 60)));  // the dialog covers the banner's corner
    // This point is beyond the card's 120 units but still inside the larger banner; the next one
    // lies outside both.
    EXPECT_TRUE(isFace(shot.at(250, 200)));  // the banner covers the game
    EXPECT_TRUE(isGame(shot.at(700, 400)));
}

TEST_F(AdScreenshotTest, AnInterstitialCoversTheScreenUntilItsCloseButtonIsTapped) {
    Screenshots s(1280, 720);
    engine::InterstitialAd ad(s.ads->primary, "inter-unit");
    ad.load({});
    // At least nine tenths of the picture, 829440 of 921600 pixels, must be the game's red:
    // loading an ad may not show anything yet.
    EXPECT_GT(count(s.frames(3), isGame), 1280 * 720 * 9 / 10);
    ad.show();
    const engine::Image covered = s.frames(2);
    // Not one red pixel may remain, so a gap at any edge of the cover fails.
    EXPECT_EQ(count(covered, isGame), 0);
    EXPECT_GT(count(covered, isFace), 100 * 100);  // the labelled card

    const auto close = engine::UiSystem::locate(s.world(), "TestAdClose");
    ASSERT_TRUE(close);
    // The mouse presses and releases at the button's centre in separate frames. The ad must then
    // be gone from the picture as well as from the overlay's state.
    s.input->queue(engine::InputEvent::pointer(engine::InputEvent::Type::PointerDown, 0, close->centre,
                                               engine::InputDevice::Mouse));
    s.frames(1);
    s.input->queue(engine::InputEvent::pointer(engine::InputEvent::Type::PointerUp, 0, close->centre,
                                               engine::InputDevice::Mouse));
    const engine::Image after = s.frames(2);
    EXPECT_FALSE(s.ads->overlay.fullScreenShowing());
    EXPECT_GT(count(after, isGame), 1280 * 720 * 9 / 10);
}

}  // namespace
