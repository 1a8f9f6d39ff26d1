// Panels, buttons, health bars, banners and icons of the fight interface.
#include <cmath>

#include "tools/spritegen/Palette.h"
#include "tools/spritegen/Recipes.h"

namespace spritegen {

namespace {
namespace pal = palette;
constexpr float kPi = 3.1415926f;

// A card: a rounded dark panel with a light rim and a sheen across its top.
void card(const std::filesystem::path& file, int w, int h, float radius, Colour top, Colour bottom, Colour rim) {
    Canvas c(w, h);
    const glm::vec2 mid = c.centre();
    // Leaves 12 pixels free on each side of the panel, where the shadow can fade out. The
    // gradient's end points and the sheen's position below repeat this 12, so they have to change
    // together.
    const glm::vec2 half = mid - 12.f;
    c.glow(box(mid + glm::vec2(0, 6), half, radius), withAlpha(pal::ink, 0.6f), 12.f);
    c.fill(box(mid, half, radius), rim);
    // Taking 6 off both the half size and the corner radius keeps the rim evenly wide round the
    // corners as well. `radius` therefore has to stay above 6: the plate's 30 becomes 24 here.
    c.fill(box(mid, half - 6.f, radius - 6.f), vertical(top, bottom, 12.f, static_cast<float>(h) - 12.f));
    // The sheen: a lighter band along the top edge, fading downwards.
    c.fill(intersect(box(mid, half - 6.f, radius - 6.f), box({mid.x, 12.f + 40.f}, {half.x, 40.f})),
           vertical(withAlpha(pal::white, 0.10f), withAlpha(pal::white, 0.f), 12.f, 92.f));
    c.savePng(file);
}

// A pill button: dark lip below, gradient face, gloss on the upper half, light outline.
void button(const std::filesystem::path& file, Colour face, Colour dark) {
    const int w = 600, h = 200;
    Canvas c(w, h);
    const float lip = 12.f;
    // The face gives up half of the lip's height so that both fit between margins of 10 pixels.
    // half.y is 100 - 10 - 6 = 84, so the face runs from y = 10 to 178, and the lip, the same
    // shape 12 pixels lower, ends at 190.
    const glm::vec2 half(w / 2.f - 10.f, h / 2.f - 10.f - lip / 2.f);
    const glm::vec2 mid(w / 2.f, 10.f + half.y);
    // A radius of half the height makes each end a full half circle. The smaller shapes below also
    // keep radius and half height equal, so they stay pills.
    const float r = half.y;
    c.glow(box(mid + glm::vec2(0, lip + 4), half, r), withAlpha(pal::ink, 0.5f), 10.f);
    c.fill(box(mid + glm::vec2(0, lip), half, r), shade(dark, 0.8f));
    // Painted at full size and then covered by the face, which is 5 pixels smaller all round, so
    // what remains is a 5-pixel outline.
    c.fill(box(mid, half, r), withAlpha(pal::white, 0.55f));
    c.fill(box(mid, half - 5.f, r - 5.f), vertical(shade(face, 1.25f), dark, mid.y - half.y, mid.y + half.y));
    c.fill(box(mid - glm::vec2(0, half.y * 0.45f), glm::vec2(half.x - 26.f, half.y * 0.42f), half.y * 0.42f),
           vertical(withAlpha(pal::white, 0.38f), withAlpha(pal::white, 0.06f), mid.y - half.y, mid.y));
    c.savePng(file);
}

// A gold disc with a navy one of 10 pixels less radius on top, which leaves the gold showing as a
// ring.
void roundButton(const std::filesystem::path& file) {
    Canvas c(192, 192);
    const glm::vec2 m = c.centre();
    c.glow(circle(m + glm::vec2(0, 4), 84.f), withAlpha(pal::ink, 0.6f), 8.f);
    c.fill(circle(m, 86.f), vertical(pal::goldLight, pal::goldDark, 6.f, 186.f));
    c.fill(circle(m, 76.f), vertical(pal::navyLight, pal::navyDeep, 16.f, 176.f));
    // The gloss reaches zero alpha at y = 70, just where the box cuts straight across the disc, so
    // the cut leaves no visible line.
    c.fill(intersect(circle(m, 76.f), box({m.x, 40.f}, {80.f, 30.f})),
           vertical(withAlpha(pal::white, 0.22f), withAlpha(pal::white, 0.f), 16.f, 70.f));
    c.savePng(file);
}

void barFrame(const std::filesystem::path& file) {
    const int w = 920, h = 68;
    Canvas c(w, h);
    const glm::vec2 m = c.centre();
    const glm::vec2 half = m - 2.f;
    const auto outer = box(m, half, 14.f);
    // The opening, 7 pixels inside the frame's outline: x from 9 to 911 and y from 9 to 59. It is
    // subtracted from both fills below, so apart from the quarter marks it stays unpainted and
    // shows what lies behind.
    const auto inner = box(m, half - 7.f, 8.f);
    c.fill(subtract(outer, inner), vertical(pal::goldLight, pal::goldDark, 2.f, h - 2.f));
    c.fill(subtract(grow(inner, 2.f), inner), withAlpha(pal::ink, 0.85f));
    // Quarter marks, so that a glance tells how much is left.
    for (int i = 1; i < 4; ++i) {
        // 9 is the opening's left edge (2 of margin and 7 of frame) and w - 18 its width of 902,
        // which puts the marks at x = 234.5, 460 and 685.5.
        const float x = 9.f + (w - 18.f) * static_cast<float>(i) / 4.f;
        // The box is taller than the opening; intersecting it with `inner` keeps the marks off the
        // gold.
        c.fill(intersect(inner, box({x, m.y}, {1.5f, half.y})), withAlpha(pal::ink, 0.45f));
    }
    c.savePng(file);
}

void barFill(const std::filesystem::path& file, Colour light, Colour mid, Colour dark) {
    const int w = 64, h = 68;
    Canvas c(w, h);
    const auto all = box(c.centre(), c.centre());
    c.fill(all, [=](glm::vec2 p) {
        const float t = p.y / static_cast<float>(h);
        // Both branches give exactly `mid` at t = 0.45, so the gradient has no step there. At y =
        // 17, t is 0.25 and the colour lies 0.25 / 0.45 = 0.56 of the way from `light` to `mid`.
        return t < 0.45f ? mix(light, mid, t / 0.45f) : mix(mid, dark, (t - 0.45f) / 0.55f);
    });
    c.fill(box({w / 2.f, 16.f}, {w / 2.f, 4.f}), withAlpha(pal::white, 0.45f), 3.f);
    c.savePng(file);
}

void portraitFrame(const std::filesystem::path& file) {
    Canvas c(240, 240);
    const glm::vec2 m = c.centre();
    c.glow(box(m + glm::vec2(0, 4), {110, 110}, 26.f), withAlpha(pal::ink, 0.6f), 8.f);
    c.fill(subtract(box(m, {112, 112}, 28.f), box(m, {100, 100}, 18.f)),
           vertical(pal::goldLight, pal::goldDark, 8.f, 232.f));
    // The dark line straddles the frame's inner edge: it covers the last pixel of the gold and
    // reaches 2 pixels into the opening.
    c.fill(subtract(box(m, {101, 101}, 19.f), box(m, {98, 98}, 16.f)), withAlpha(pal::ink, 0.8f));
    c.savePng(file);
}

// A ribbon with folded tails for the result titles.
void ribbon(const std::filesystem::path& file, Colour face, Colour dark) {
    const int w = 1200, h = 260;
    Canvas c(w, h);
    const float top = 50.f, bottom = 200.f, tailTop = 90.f, tailBottom = 240.f;
    auto tail = [&](float x0, float x1, float notch) {
        // The fifth point pulls the outer end inwards at mid height, which cuts the swallowtail.
        // The right tail gets its x values mirrored about the canvas, so its x0 is larger than its
        // x1.
        return polygon({{x0, tailTop}, {x1, tailTop}, {x1, tailBottom}, {x0, tailBottom}, {notch, (tailTop + tailBottom) / 2}});
    };
    c.fill(tail(10.f, 220.f, 80.f), shade(dark, 0.85f));
    c.fill(tail(w - 10.f, w - 220.f, w - 80.f), shade(dark, 0.85f));
    // The fold joins the band's lower corner at x = 160 to the tail's lower inner corner at (220,
    // 240). Its darker shade makes it read as the ribbon's underside.
    c.fill(polygon({{160.f, bottom}, {220.f, bottom}, {220.f, tailBottom}}), shade(dark, 0.5f));
    c.fill(polygon({{w - 160.f, bottom}, {w - 220.f, bottom}, {w - 220.f, tailBottom}}), shade(dark, 0.5f));
    // Spans x from 160 to 1040 and is painted after the tails, which run 60 pixels in beneath it,
    // so that no gap shows between them.
    const auto band = box({w / 2.f, (top + bottom) / 2}, {w / 2.f - 160.f, (bottom - top) / 2}, 10.f);
    c.glow(band, withAlpha(pal::ink, 0.5f), 14.f);
    c.fill(band, vertical(shade(face, 1.3f), dark, top, bottom));
    c.fill(subtract(band, grow(band, -8.f)), withAlpha(pal::white, 0.35f));
    c.fill(intersect(band, box({w / 2.f, top + 28.f}, {w / 2.f, 26.f})),
           vertical(withAlpha(pal::white, 0.3f), withAlpha(pal::white, 0.f), top, top + 54.f));
    c.savePng(file);
}

// A wide strip behind the round and fight banners, fading out at both ends.
void bannerStrip(const std::filesystem::path& file, Colour body, Colour line) {
    const int w = 1280, h = 200;
    Canvas c(w, h);
    auto fade = [=](glm::vec2 p) {
        const float x = std::abs(p.x - w / 2.f) / (w / 2.f);
        // Falls slowly at first and steeply near the ends: 0.875 halfway out and about 0.27 at
        // nine tenths. The clamp keeps the result from going below zero.
        return 1.f - std::pow(std::clamp(x, 0.f, 1.f), 3.f);
    };
    c.fill(box({w / 2.f, h / 2.f}, {w / 2.f, 70.f}), [=](glm::vec2 p) { return withAlpha(body, 0.86f * fade(p)); });
    // The lines are 8 pixels thick and centred 74 from the middle, so their inner edges meet the
    // body's edge at 70.
    for (float y : {h / 2.f - 74.f, h / 2.f + 74.f})
        c.fill(box({w / 2.f, y}, {w / 2.f, 4.f}), [=](glm::vec2 p) { return withAlpha(line, fade(p)); });
    c.savePng(file);
}

void starSprite(const std::filesystem::path& file, bool lit) {
    Canvas c(160, 160);
    // With one point up, a five-pointed star reaches 72 above its centre but only about 58 below
    // it; moving it down by 6 roughly evens the margins.
    const glm::vec2 m = c.centre() + glm::vec2(0, 6);
    // Both versions share this outline and position, so exchanging the lit sprite for the empty
    // one does not shift the star.
    const auto s = star(m, 72.f, 32.f, 5);
    if (lit) {
        c.glow(s, withAlpha(pal::goldLight, 0.5f), 10.f);
        c.fill(grow(s, 4.f), pal::goldDark);
        c.fill(s, vertical(pal::goldLight, pal::gold, 10.f, 140.f));
        c.fill(intersect(s, box({m.x, 50.f}, {80.f, 24.f})), withAlpha(pal::white, 0.35f));
    } else {
        c.fill(grow(s, 4.f), withAlpha(pal::ink, 0.7f));
        c.fill(s, vertical(pal::navyLight, pal::navyDeep, 10.f, 140.f));
    }
    c.savePng(file);
}

void dot(const std::filesystem::path& file) {
    Canvas c(64, 64);
    c.fill(circle(c.centre(), 28.f), pal::white, 1.5f);
    c.savePng(file);
}

void softGlow(const std::filesystem::path& file) {
    Canvas c(256, 256);
    c.fill(circle(c.centre(), 128.f), [](glm::vec2 p) {
        const float t = std::clamp(glm::length(p - glm::vec2(128.f)) / 128.f, 0.f, 1.f);
        // The alpha is already zero where the circle ends, so no rim shows. Halfway out it is
        // 0.5^2.2, about 0.22.
        return withAlpha(pal::white, std::pow(1.f - t, 2.2f));
    });
    c.savePng(file);
}

void vignette(const std::filesystem::path& file) {
    Canvas c(512, 288);
    c.fill(box(c.centre(), c.centre()), [](glm::vec2 p) {
        // Dividing by the half size maps each edge to 1, so the darkening follows an ellipse that
        // fits the canvas, and the corners lie at about 1.41.
        const glm::vec2 q = (p - glm::vec2(256.f, 144.f)) / glm::vec2(256.f, 144.f);
        const float t = std::clamp(glm::length(q) / 1.41f, 0.f, 1.f);
        // Even the centre is darkened, at 0.55; the middle of an edge gets about 0.75 and the
        // corners 0.95.
        return withAlpha(pal::ink, 0.55f + 0.4f * t * t);
    });
    c.savePng(file);
}

// --- icons: white on transparent with a faint dark edge, 128 px ---
void icon(const std::filesystem::path& file, const Sdf& shape) {
    Canvas c(128, 128);
    // The dark edge goes down first, 5 pixels wider than the shape, so the shape's coordinates
    // need at least that much room to the canvas border.
    c.fill(grow(shape, 5.f), withAlpha(pal::ink, 0.35f), 3.f);
    c.fill(shape, pal::white, 1.2f);
    c.savePng(file);
}

void icons(const std::filesystem::path& out) {
    const glm::vec2 m(64.f, 64.f);
    icon(out / "ui_icon_pause.png", unite(box({46, 64}, {11, 36}, 5), box({82, 64}, {11, 36}, 5)));
    icon(out / "ui_icon_play.png", grow(polygon({{44, 30}, {96, 64}, {44, 98}}), 4.f));
    icon(out / "ui_icon_next.png",
         unite(grow(polygon({{30, 34}, {62, 64}, {30, 94}}), 4.f), grow(polygon({{66, 34}, {98, 64}, {66, 94}}), 4.f)));
    // The door reaches 2 pixels below the house's floor, so the cut leaves no sliver there.
    icon(out / "ui_icon_home.png",
         unite(grow(polygon({{64, 22}, {108, 60}, {20, 60}}), 3.f),
               subtract(box({64, 82}, {30, 24}, 3), box({64, 92}, {9, 16}, 2))));
    // The arc sweeps from -63 to 261 degrees, which leaves a gap of 36 degrees near the top; the
    // arrowhead sits on the end at -63.
    icon(out / "ui_icon_restart.png",
         unite(arc(m, 34.f, 8.f, -kPi * 0.35f, kPi * 1.45f),
               grow(polygon({{78, 14}, {104, 34}, {74, 48}}), 2.f)));
    // The hole of radius 18 gets a disc of radius 11 put back, which leaves a clear ring 7 pixels
    // wide as the lens.
    icon(out / "ui_icon_camera.png",
         unite(subtract(box({64, 70}, {44, 30}, 8), circle({64, 70}, 18)),
               unite(circle({64, 70}, 11), box({52, 36}, {14, 8}, 3))));
    icon(out / "ui_icon_swap.png",
         unite(unite(segment({28, 46}, {92, 46}, 7), grow(polygon({{88, 28}, {110, 46}, {88, 64}}), 2.f)),
               unite(segment({36, 84}, {100, 84}, 7), grow(polygon({{40, 66}, {18, 84}, {40, 102}}), 2.f))));
    // With y pointing down, the angles from pi to 2 pi are the upper half of the ring. Its ends
    // meet the body's top edge at y = 54.
    icon(out / "ui_icon_lock.png",
         unite(box({64, 82}, {34, 28}, 6), subtract(arc({64, 54}, 22.f, 7.f, kPi, 2.f * kPi), box({64, 82}, {34, 28}, 6))));
}
}  // namespace

// Writes the whole set into `out`; the recipes share no state, so their order does not matter. The
// win and lose cards have equal sizes, as do the two bar fills, whose height of 68 matches the bar
// frame.
void makeInterface(const std::filesystem::path& out) {
    card(out / "ui_card_dialog.png", 960, 720, 44.f, pal::navyLight, pal::navyDeep, pal::edge);
    card(out / "ui_card_wide.png", 1500, 780, 44.f, pal::navyLight, pal::navyDeep, pal::edge);
    card(out / "ui_card_win.png", 1080, 760, 44.f, pal::navyLight, pal::navyDeep, pal::gold);
    card(out / "ui_card_lose.png", 1080, 760, 44.f, hex(0x3a1a2a), pal::navyDeep, pal::red);
    card(out / "ui_card_plate.png", 560, 160, 30.f, pal::navyLight, pal::navyDeep, pal::edge);
    button(out / "ui_button_green.png", pal::green, pal::greenDark);
    button(out / "ui_button_orange.png", pal::orange, pal::orangeDark);
    button(out / "ui_button_blue.png", pal::blue, pal::blueDark);
    button(out / "ui_button_red.png", pal::red, pal::redDark);
    roundButton(out / "ui_button_round.png");
    barFrame(out / "ui_bar_frame.png");
    barFill(out / "ui_bar_fill_player.png", pal::goldLight, pal::gold, pal::goldDark);
    barFill(out / "ui_bar_fill_enemy.png", pal::redLight, pal::red, pal::redDark);
    portraitFrame(out / "ui_portrait_frame.png");
    ribbon(out / "ui_ribbon_gold.png", pal::gold, pal::goldDark);
    ribbon(out / "ui_ribbon_red.png", pal::red, pal::redDark);
    ribbon(out / "ui_ribbon_blue.png", pal::blue, pal::blueDark);
    bannerStrip(out / "ui_banner_strip.png", pal::navyDeep, pal::gold);
    bannerStrip(out / "ui_banner_strip_red.png", hex(0x2a0608), pal::red);
    starSprite(out / "ui_star.png", true);
    starSprite(out / "ui_star_empty.png", false);
    dot(out / "ui_dot.png");
    softGlow(out / "ui_glow.png");
    vignette(out / "ui_vignette.png");
    icons(out);
}

}  // namespace spritegen
