// The still islands of a HUD over the live 3D view: once kept as pictures they show what
// drawing their commands one by one shows, and a change to one of them shows on the next frame.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using Commands = std::vector<engine::UiDrawCommand>;

using uitest::quad;

engine::UiDrawCommand text(const char* line, glm::vec2 lo, glm::vec2 hi, glm::vec4 colour) {
    engine::UiDrawCommand c;
    c.kind = engine::UiDrawCommand::Kind::Text;
    c.text = line;
    c.rectMin = lo;
    c.rectMax = hi;
    c.fontSize = 30;
    c.bold = true;
    c.color = colour;
    c.alignX = engine::TextAlign::Centre;
    return c;
}

// A fight's HUD in small: a portrait in its frame, a bar (see-through backing, fill, frame), a
// round button with its icon, and a label on a plate under it.
Commands hud() {
    return {quad({30, 30}, {130, 130}, glm::vec4(1), "ui_portrait_crimson"),
            quad({22, 22}, {138, 138}, glm::vec4(1), "ui_portrait_frame"),
            quad({160, 60}, {560, 96}, {0.05f, 0.05f, 0.1f, 0.92f}),
            quad({160, 60}, {460, 96}, glm::vec4(1), "ui_bar_fill_player"),
            quad({155, 55}, {565, 101}, glm::vec4(1), "ui_bar_frame"),
            quad({900, 500}, {1050, 650}, glm::vec4(1), "controls_button_punch"),
            quad({925, 650}, {1025, 676}, {1, 1, 1, 0.6f}, "ui_dot"),
            text("PUNCH", {925, 650}, {1025, 676}, {1, 1, 1, 0.85f})};
}

// The HUD over an orange box.
class HudScene : public uitest::UiTestScene {
public:
    HudScene() : UiTestScene(glm::vec3(3.f), {0.9f, 0.4f, 0.2f, 1}) {}
};

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const engine::Image& a, const engine::Image& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) worst = std::max(worst, std::abs(a.pixels[i] - b.pixels[i]));
    return worst;
}

class UiStillLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script runs these under Xvfb)";
    }
};

// Rounding the premultiplied colours to 8 bits may move a channel by a step or two.
constexpr int kRounding = 3;

TEST_F(UiStillLayersTest, KeptIslandsShowWhatTheirCommandsDrawnOneByOneShow) {
    HudScene scene;
    const engine::Image direct = scene.frame(hud());  // nothing has been still yet
    const int directDraws = scene.drawCalls();
    for (int i = 0; i < 6; ++i) {
        const engine::Image kept = scene.frame(hud());
        EXPECT_LE(largestDifference(kept, direct), kRounding) << "frame " << i;
    }
    EXPECT_LT(scene.drawCalls(), directDraws) << "the still commands come as copies of their pictures";
}

// A pause panel over the HUD: a veil over the whole screen and a panel on it. The veil is
// drawn as it is between the HUD's islands and the panel's, and the frame shows what drawing
// it all command by command shows.
TEST_F(UiStillLayersTest, AVeilOverTheHudShowsBetweenTheIslandsBeneathAndAbove) {
    Commands paused = hud();
    paused.push_back(quad({0, 0}, {1280, 720}, {0.f, 0.f, 0.05f, 0.55f}));
    paused.push_back(quad({440, 160}, {840, 560}, glm::vec4(1), "ui_card_dialog"));
    paused.push_back(text("PAUSED", {440, 180}, {840, 240}, {1, 0.8f, 0.2f, 1}));
    HudScene scene;
    const engine::Image direct = scene.frame(paused);
    const int directDraws = scene.drawCalls();
    for (int i = 0; i < 6; ++i) {
        const engine::Image kept = scene.frame(paused);
        EXPECT_LE(largestDifference(kept, direct), kRounding) << "frame " << i;
    }
    EXPECT_LT(scene.drawCalls(), directDraws) << "the HUD and the panel come as copies of their pictures";
}

// A change to a command of a kept island shows on the very next frame, as a fresh renderer
// drawing the changed list shows it.
TEST_F(UiStillLayersTest, AChangedCommandOfAKeptIslandShowsAtOnce) {
    const struct {
        const char* what;
        std::function<void(Commands&)> change;
    } cases[] = {
        {"the label's text", [](Commands& c) { c[7].text = "KICK"; }},
        {"the plate's colour", [](Commands& c) { c[6].vertices[0].color = c[6].vertices[1].color = c[6].vertices[2].color =
                                                      c[6].vertices[3].color = c[6].vertices[4].color =
                                                          c[6].vertices[5].color = {1, 0.2f, 0.2f, 1}; }},
        {"the portrait's sprite", [](Commands& c) { c[0].sprite = "ui_button_round"; }},
        {"the bar's fill", [](Commands& c) {
             c = hud();
             c[3] = quad({160, 60}, {260, 96}, glm::vec4(1), "ui_bar_fill_player");
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Commands changed = hud();
        each.change(changed);
        HudScene kept;
        engine::Image before;
        for (int i = 0; i < 6; ++i) before = kept.frame(hud());
        const engine::Image after = kept.frame(changed);
        HudScene fresh;
        const engine::Image expected = fresh.frame(changed);
        EXPECT_GT(largestDifference(expected, before), 40) << "the change shows at all";
        EXPECT_LE(largestDifference(after, expected), kRounding);
    }
}

}  // namespace
