// What the UI hands to the renderer: commands in drawing order and the shapes of images.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

using namespace engine;
using namespace ui_test;

namespace {

// Boils each command down to one string in list order, so a test can compare the whole drawing
// order at once. Text gets a "text:" prefix, which keeps a label apart from a sprite of the same
// name.
std::vector<std::string> drawn(const UiDrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list.commands()) out.push_back(c.kind == UiDrawCommand::Kind::Text ? "text:" + c.text : c.sprite);
    return out;
}

}  // namespace

// Canvases are drawn from the lowest sort order up, so hud at 0 comes before popup at 3. Inside a
// canvas the order is depth first: an object's image, then its text, then its children, then the
// next sibling.
TEST(Drawing, HierarchyOrderWithLaterSiblingsAndHigherCanvasesOnTop) {
    UiWorld w(2340, 1080);
    Object& popupCanvas = w.canvas("popup", 3);  // made first, drawn last
    w.box(popupCanvas, "popup", {0, 0}, {10, 10}).addComponent<UiImage>().sprite = "popup";
    Object& hud = w.canvas("hud", 0);
    w.rect(hud, "back", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}).addComponent<UiImage>().sprite = "back";
    Object& panel = w.box(hud, "panel", {0, 0}, {200, 100});
    panel.addComponent<UiImage>().sprite = "panel";
    auto& label = panel.addComponent<UiText>();
    label.text = "Round 1";
    label.fontSize = 30;
    label.alignment = TextAlignment::BottomRight;
    w.box(panel, "icon", {0, 0}, {10, 10}).addComponent<UiImage>().sprite = "icon";
    // The window centre is at x 1170 and the scale is 1.5, so this box is centred at 1170 + 1000 *
    // 1.5 = 2670, past the right edge at 2340.
    w.box(hud, "slid away", {1000, 0}, {10, 10}).addComponent<UiImage>().sprite = "slid away";  // off the window
    w.box(hud, "no size", {0, 0}, {0, 10}).addComponent<UiImage>().sprite = "no size";
    w.box(hud, "after", {0, 0}, {10, 10}).addComponent<UiImage>().sprite = "after";
    auto& off = w.box(hud, "off", {0, 0}, {10, 10}).addComponent<UiImage>();
    off.sprite = "off";
    off.setEnabled(false);
    Object& hidden = w.box(hud, "hidden", {0, 0}, {10, 10});
    hidden.addComponent<UiImage>().sprite = "hidden";
    hidden.setActive(false);
    w.frame();

    const UiDrawList& list = *w.services().get<UiDrawList>();
    EXPECT_EQ(drawn(list), (std::vector<std::string>{"back", "panel", "text:Round 1", "icon", "after", "popup"}));
    const UiDrawCommand& text = list.commands()[2];
    EXPECT_FLOAT_EQ(text.fontSize, 45.f);  // 30 units at 1.5 pixels a unit
    EXPECT_EQ(text.alignX, TextAlign::End);
    EXPECT_EQ(text.alignY, TextAlign::End);
    // 200 by 100 units become 300 by 150 pixels around the window centre (1170, 540): x 1020 to
    // 1320, y 465 to 615.
    EXPECT_EQ(text.rectMin, glm::vec2(1020, 465));
    EXPECT_EQ(text.rectMax, glm::vec2(1320, 615));

    // A steady UI writes the same list again, frame after frame.
    w.frame();
    // A list that kept the previous frame's commands would hold 12 here.
    EXPECT_EQ(drawn(*w.services().get<UiDrawList>()).size(), 6u);
}

TEST(Drawing, GroupsFadeTheirBranchAndButtonsTintTheirGraphic) {
    UiWorld w;
    Object& canvas = w.canvas();
    Object& panel = w.box(canvas, "panel", {0, 0}, {300, 300});
    panel.addComponent<UiGroup>().alpha = 0.5f;
    auto& image = w.box(panel, "image", {0, 0}, {100, 100}).addComponent<UiImage>();
    image.color = {1, 0, 0, 0.8f};
    Object& button = w.button(canvas, "button", {0, 200}, {100, 50});
    button.component<UiButton>()->interactable = false;
    w.frame();
    const auto& commands = w.services().get<UiDrawList>()->commands();
    ASSERT_EQ(commands.size(), 2u);
    // The panel has no graphic of its own, so the first command is the image: its alpha 0.8 times
    // the group's 0.5 gives 0.4. The button sits outside the group and shows its disabled colour
    // unfaded.
    EXPECT_FLOAT_EQ(commands[0].vertices[0].color.a, 0.4f);
    EXPECT_EQ(commands[1].vertices[0].color, button.component<UiButton>()->disabledColor);

    panel.component<UiGroup>()->alpha = 0.f;  // invisible: nothing to draw
    w.frame();
    // The one left is the button; the faded-out image gives no command at all, not a transparent
    // one.
    EXPECT_EQ(w.services().get<UiDrawList>()->commands().size(), 1u);
}

namespace {
struct FillCase {
    const char* name;
    FillMethod method;
    // Its meaning depends on the method: for Horizontal 0 is left and 1 right, for Vertical 0 is
    // bottom and 1 top, and for Radial360 0 is bottom, 2 top and 3 left.
    int origin;
    bool clockwise;
    float amount;
    float area;         // share of the rectangle covered
    glm::vec4 bounds;   // min x, min y, max x, max y of the vertices, in pixels of a 100 × 100 box at 0,0
};
class Fill : public ::testing::TestWithParam<FillCase> {};

// Half the cross product of two edges; abs makes the result the same for either winding.
float triangleArea(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const glm::vec2 u = b.position - a.position, v = c.position - a.position;
    return std::abs(u.x * v.y - u.y * v.x) * 0.5f;
}
}  // namespace

TEST_P(Fill, CoversTheFilledShare) {
    const FillCase& c = GetParam();
    UiWorld w;
    auto& image = w.box(w.canvas(), "i", {0, 0}, {100, 100}).addComponent<UiImage>();
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    std::vector<UiVertex> v;
    // The rectangle is passed in directly, so no layout or frame has to run first.
    imageTriangles(image, {0, 0}, {100, 100}, glm::vec4(1), v);
    ASSERT_EQ(v.size() % 3, 0u);
    float area = 0.f;
    // Both start far out on the wrong side so that the first vertex replaces them. With no
    // vertices they stay there, which is why the bounds are compared only when some area is
    // expected.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (std::size_t i = 0; i < v.size(); i += 3) area += triangleArea(v[i], v[i + 1], v[i + 2]);
    for (const auto& vertex : v) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
        // Texture coordinates follow the position: the sprite's top left is at 0,0.
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100.f, 1e-5);
        EXPECT_NEAR(vertex.uv.y, vertex.position.y / 100.f, 1e-5);
    }
    EXPECT_NEAR(area / 10000.f, c.area, 1e-4);
    // The share alone would not tell a left half from a right half; the bounds pin down where it
    // lies.
    if (c.area > 0.f) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::vec4(lo, hi)[i], c.bounds[i], 1e-3) << i;
    }
}

// The function at the end makes each case name part of the test name, so the names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Methods, Fill,
    ::testing::Values(FillCase{"whole", FillMethod::None, 0, true, 0.3f, 1.f, {0, 0, 100, 100}},
                      FillCase{"fromLeft", FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {0, 0, 50, 100}},
                      FillCase{"fromRight", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {75, 0, 100, 100}},
                      FillCase{"fromBottom", FillMethod::Vertical, 0, true, 0.3f, 0.3f, {0, 70, 100, 100}},
                      FillCase{"fromTop", FillMethod::Vertical, 1, true, 0.3f, 0.3f, {0, 0, 100, 30}},
                      FillCase{"empty", FillMethod::Horizontal, 0, true, 0.f, 0.f, {}},
                      // A quarter pie from the top, clockwise: the top right quarter.
                      FillCase{"pieQuarter", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {50, 0, 100, 50}},
                      // An eighth from the bottom, clockwise, reaches the bottom left corner.
                      FillCase{"pieEighth", FillMethod::Radial360, 0, true, 0.125f, 0.125f, {0, 50, 50, 100}},
                      FillCase{"pieHalfAnticlockwise", FillMethod::Radial360, 3, false, 0.5f, 0.5f, {0, 50, 100, 100}},
                      FillCase{"pieFull", FillMethod::Radial360, 1, true, 1.f, 1.f, {0, 0, 100, 100}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
