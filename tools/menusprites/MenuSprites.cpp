// The menu screens' pictures, in the interface's colours: navy cards, gold for titles and the
// player, red for the superheroes, steel and cyan for the robots, green to go on.
#include "tools/menusprites/MenuSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/spritegen/Canvas.h"
#include "tools/spritegen/Palette.h"

namespace menusprites {

using namespace spritegen;
namespace pal = spritegen::palette;

namespace {

constexpr float kPi = 3.1415926f;

// A small fixed generator, so that every run draws the same crowd and the same sparkles.
class Dice {
public:
    // The seed alone decides the sequence. Every draw moves the state on, so an extra call in a
    // picture changes whatever is drawn after it.
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    float next() {  // 0 … 1
        // Unsigned arithmetic wraps at 2^32, which serves as the generator's modulus.
        state_ = state_ * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, as many as a float holds exactly, so the result can be 0 but
        // stays just below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

// The half size is the canvas centre plus 2, so the box reaches 2 px past every edge and its own
// border stays out of the picture.
Sdf everywhere(const Canvas& c) { return box(c.centre(), c.centre() + 2.f); }

// A soft pool of light: full at the centre, gone at `radius`.
Paint pool(glm::vec2 centre, float radius, Colour colour) {
    // Captures by value, because the paint is called after this function has returned. The falloff
    // is squared: halfway to the radius t is 0.5 and a quarter of the alpha is left.
    return [=](glm::vec2 p) {
        const float t = std::clamp(1.f - glm::length(p - centre) / radius, 0.f, 1.f);
        return withAlpha(colour, colour.a * t * t);
    };
}

// Darker towards the corners.
void vignette(Canvas& c, float strength) {
    const glm::vec2 m = c.centre();
    c.fill(everywhere(c), [=](glm::vec2 p) {
        // Scaled so that the edges lie at ±1 whatever the aspect ratio. A corner has length 1.414
        // and gets the full strength; the middle of an edge gets 1 / 1.41 squared, about half of
        // it.
        const glm::vec2 q = (p - m) / m;
        const float t = std::clamp(glm::length(q) / 1.41f, 0.f, 1.f);
        return withAlpha(pal::ink, strength * t * t);
    });
}

// Beams of light fanning down from a point above the picture.
void beams(Canvas& c, glm::vec2 from, int count, float spread, float length, Colour colour) {
    // Needs a count of at least 2, since the fan is divided into count − 1 steps; the callers pass
    // 7 and 5.
    for (int i = 0; i < count; ++i) {
        // y grows downwards, so π/2 points straight down. The spread is the full angle in radians:
        // 1.5 runs from 0.75 on one side to 0.75 on the other.
        const float a = kPi / 2.f + spread * (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f);
        const glm::vec2 dir(std::cos(a), std::sin(a));
        const glm::vec2 side(-dir.y, dir.x);
        const glm::vec2 end = from + dir * length;
        // Half the beam's width at its far end; a beam 820 long opens from 6 to about 57 px either
        // side of its axis.
        const float width = length * 0.07f;
        c.fill(polygon({from + side * 6.f, end + side * width, end - side * width, from - side * 6.f}),
               [=](glm::vec2 p) {
                   const float t = std::clamp(glm::dot(p - from, dir) / length, 0.f, 1.f);
                   return withAlpha(colour, colour.a * (1.f - t));
               },
               24.f);
    }
}

// Heads and shoulders in the dark, a few of them caught by a flash.
void crowd(Canvas& c, float horizon, float depth, int count, Dice& dice) {
    const Colour body = hex(0x0a0f24);
    for (int i = 0; i < count; ++i) {
        // Reaches 20 px beyond both sides so that figures are cut by the border and the crowd does
        // not seem to end there.
        const float x = dice.range(-20.f, static_cast<float>(c.width()) + 20.f);
        const float y = horizon + dice.range(0.f, depth);
        // Lower in the picture means nearer: the scale grows from 0.7 at the horizon to 1.3 at
        // full depth. The depth must not be zero.
        const float s = 0.7f + (y - horizon) / depth * 0.6f;
        const Colour tone = mix(body, hex(0x1a2450), dice.next() * 0.5f);
        c.fill(unite(circle({x, y - 30.f * s}, 15.f * s), box({x, y + 8.f * s}, glm::vec2(30.f, 22.f) * s, 16.f * s)), tone);
    }
    // Whole-number division: a crowd of 70 gets 11 flashes, one of fewer than 6 gets none. They
    // come after the figures so that no head covers them.
    for (int i = 0; i < count / 6; ++i) {
        const glm::vec2 at(dice.range(30.f, static_cast<float>(c.width()) - 30.f), horizon + dice.range(-20.f, depth));
        c.glow(circle(at, 2.f), withAlpha(hex(0xfff6d8), 0.9f), 16.f);
        c.fill(circle(at, 2.5f), pal::white);
    }
}

// The ring seen from the front: posts, three ropes and the apron.
void boxingRing(Canvas& c, float top, float bottom) {
    const float w = static_cast<float>(c.width());
    // The posts stand at 12 % and 88 % of the width, while the floor widens to 5 % and 95 % at the
    // front, which gives the depth.
    const float left = w * 0.12f, right = w * 0.88f;
    // The canvas floor, lit from above, and the apron below it.
    c.fill(polygon({{left, top + 90.f}, {right, top + 90.f}, {w * 0.95f, bottom - 70.f}, {w * 0.05f, bottom - 70.f}}),
           vertical(hex(0x39508f), hex(0x1c2a55), top + 90.f, bottom - 70.f));
    // Fills the last 70 px above bottom, directly below the floor.
    c.fill(box({w / 2.f, bottom - 35.f}, {w * 0.46f, 35.f}), vertical(hex(0x1e2c62), hex(0x0c1330), bottom - 70.f, bottom));
    c.fill(box({w / 2.f, bottom - 69.f}, {w * 0.46f, 2.5f}), withAlpha(pal::white, 0.35f));
    const Colour ropes[3] = {pal::red, pal::white, pal::blue};
    for (int i = 0; i < 3; ++i) {
        // Ropes at 12, 46 and 80 below top, so the lowest one still clears the floor, which starts
        // at 90.
        const float y = top + 12.f + 34.f * static_cast<float>(i);
        c.fill(segment({left, y}, {right, y + 4.f}, 4.f), vertical(shade(ropes[i], 1.2f), shade(ropes[i], 0.6f), y - 4.f, y + 8.f));
    }
    // Drawn after the ropes so that the posts cover their ends. A post spans top − 14 to top +
    // 114, the same range as its gradient.
    for (const float x : {left, right}) {
        c.fill(box({x, top + 50.f}, {11.f, 64.f}, 5.f), vertical(pal::goldLight, pal::goldDark, top - 14.f, top + 114.f));
        c.fill(box({x, top - 16.f}, {15.f, 8.f}, 4.f), pal::goldDark);
    }
}

// Painted from back to front: sky, light, crowd, ring. The crowd's band ends at 430 + 130 = 560,
// exactly where the ring begins. The vignette has to come last, as it darkens what is already
// there.
void backdrop(const std::filesystem::path& file) {
    Canvas c(1280, 720);
    c.fill(everywhere(c), vertical(hex(0x1d1346), hex(0x070a18), 0.f, 720.f));
    c.fill(everywhere(c), pool({640.f, 60.f}, 760.f, withAlpha(hex(0x4a5ad0), 0.55f)));
    beams(c, {640.f, -80.f}, 7, 1.5f, 820.f, withAlpha(hex(0xb8c8ff), 0.10f));
    Dice dice(7);
    crowd(c, 430.f, 130.f, 70, dice);
    boxingRing(c, 560.f, 720.f);
    vignette(c, 0.6f);
    c.savePng(file);
}

// The wall behind the fighter on the selection screen: a curtain of light and soft bokeh.
void stage(const std::filesystem::path& file) {
    Canvas c(1024, 576);
    c.fill(everywhere(c), [](glm::vec2 p) {
        // Two sine waves, one repeating about every 105 px and a slow one about every 483 px, so
        // the folds vary in strength. Their product lies in −1 … 1 and is moved to 0 … 1.
        const float folds = 0.5f + 0.5f * std::sin(p.x * 0.06f) * std::sin(p.x * 0.013f + 1.f);
        // The folds keep full contrast at the top and 40 % of it at the bottom.
        return mix(hex(0x0b0f24), hex(0x1c1840), folds * (0.4f + 0.6f * (1.f - p.y / 576.f)));
    });
    // Centred on x = 640 like the beams below, which is 128 px right of the middle of this canvas.
    // Move both together.
    c.fill(everywhere(c), pool({640.f, 230.f}, 520.f, withAlpha(hex(0x6a5cff), 0.45f)));
    beams(c, {640.f, -60.f}, 5, 0.9f, 680.f, withAlpha(hex(0xd0d8ff), 0.12f));
    Dice dice(11);
    // The discs stay in the upper 420 of 576 px and are faint, at most 0.16 opaque, so overlapping
    // ones add up softly.
    for (int i = 0; i < 40; ++i) {
        const glm::vec2 at(dice.range(0.f, 1024.f), dice.range(0.f, 420.f));
        const float r = dice.range(6.f, 26.f);
        const Colour tint = dice.next() < 0.5f ? hex(0xffc531) : hex(0x7fb8ff);
        c.fill(circle(at, r), withAlpha(tint, dice.range(0.05f, 0.16f)), 4.f);
    }
    vignette(c, 0.7f);
    c.savePng(file);
}

// The logo's boxing gloves: the right hand faces right, the left one is its mirror image.
Sdf mirrorX(Sdf shape, float width) {
    // Samples the shape at the reflected point. A reflection keeps lengths, so the distances stay
    // correct and outlines and glows work on the result as usual.
    return [=](glm::vec2 p) { return shape({width - p.x, p.y}); };
}

void glove(const std::filesystem::path& file, bool leftHand) {
    Canvas c(256, 256);
    // Applied to the uneven shapes. The cuff is centred on x = 128, the mirror axis, and needs no
    // flipping; neither do the vertical gradients.
    const auto side = [&](Sdf s) { return leftHand ? mirrorX(std::move(s), 256.f) : s; };
    const Sdf fist = side(unite(circle({142.f, 100.f}, 72.f), box({128.f, 138.f}, {74.f, 46.f}, 40.f)));
    const Sdf thumb = side(unite(circle({64.f, 124.f}, 30.f), box({78.f, 150.f}, {26.f, 22.f}, 18.f)));
    const Sdf cuff = box({128.f, 212.f}, {60.f, 28.f}, 14.f);
    const Sdf all = unite(unite(fist, thumb), cuff);
    c.glow(all, withAlpha(pal::ink, 0.6f), 14.f);
    // The whole silhouette, 4 px larger, goes down first. The coloured parts cover its inside and
    // leave a single dark outline around the glove.
    c.fill(grow(all, 4.f), pal::ink);
    c.fill(fist, vertical(hex(0xff5a48), pal::redDark, 28.f, 190.f));
    c.fill(thumb, vertical(hex(0xe8423a), hex(0x7a0c12), 94.f, 172.f));
    c.fill(side(segment({92.f, 118.f}, {104.f, 166.f}, 2.5f)), withAlpha(pal::ink, 0.45f));
    c.fill(cuff, vertical(pal::white, hex(0xb9c2d8), 184.f, 240.f));
    for (int i = 0; i < 3; ++i) {
        const float x = 104.f + 24.f * static_cast<float>(i);
        // The laces lean 12 px to the right from top to bottom, so they must be mirrored for the
        // left hand.
        c.fill(side(segment({x, 196.f}, {x + 12.f, 228.f}, 3.f)), hex(0x8a93aa));
    }
    // The highlight is clipped to the fist, which is already mirrored; its circle has to be
    // mirrored here to match.
    c.fill(intersect(fist, side(circle({166.f, 66.f}, 34.f))), withAlpha(pal::white, 0.35f), 10.f);
    c.savePng(file);
}

// A team card: the roster's colours, a band of pattern, its emblem and a dark strip for the
// team's name.
void teamCard(const std::filesystem::path& file, Colour top, Colour bottom, Colour rim, bool robots) {
    const int w = 520, h = 340;
    Canvas c(w, h);
    const glm::vec2 m = c.centre();
    // Leaves a 12 px margin for the glow. The face is another 7 px smaller, and that difference is
    // the visible rim.
    const glm::vec2 half = m - 12.f;
    const Sdf shape = box(m, half, 34.f);
    const Sdf face = box(m, half - 7.f, 28.f);
    c.glow(box(m + glm::vec2(0, 8), half, 34.f), withAlpha(pal::ink, 0.6f), 14.f);
    c.fill(shape, vertical(shade(rim, 1.3f), shade(rim, 0.6f), 12.f, h - 12.f));
    c.fill(face, vertical(top, bottom, 20.f, h - 20.f));
    if (robots) {
        // Circuit traces.
        Dice dice(5);
        // Each trace runs sideways from a to b, then up or down to a pad at d. It can leave the
        // card, hence the clipping to the face.
        for (int i = 0; i < 16; ++i) {
            const glm::vec2 a(dice.range(30.f, w - 30.f), dice.range(30.f, h - 90.f));
            const glm::vec2 b = a + glm::vec2(dice.range(-80.f, 80.f), 0.f);
            const glm::vec2 d = b + glm::vec2(0.f, dice.range(-40.f, 40.f));
            c.fill(intersect(face, unite(segment(a, b, 2.f), segment(b, d, 2.f))), withAlpha(rim, 0.22f));
            c.fill(intersect(face, circle(d, 5.f)), withAlpha(rim, 0.35f));
        }
    } else {
        // Speed stripes.
        for (int i = 0; i < 9; ++i) {
            // Stripes start at −60 and step by 70 up to 500, each 28 px wide and leaning 90 px to
            // the left at the bottom. Starting outside the card fills its left corner too.
            const float x = -60.f + 70.f * static_cast<float>(i);
            c.fill(intersect(face, polygon({{x, 0.f}, {x + 28.f, 0.f}, {x - 90.f, static_cast<float>(h)}, {x - 118.f, static_cast<float>(h)}})),
                   withAlpha(pal::white, 0.07f));
        }
    }
    // Above the card's middle, which is at y = 170, to leave room for the name strip that starts
    // at 248.
    const glm::vec2 e(m.x, 132.f);
    if (robots) {
        // A gear with a visor in its hub.
        Sdf teeth = circle(e, 66.f);
        for (int i = 0; i < 10; ++i) {
            const float a = 2.f * kPi * static_cast<float>(i) / 10.f;
            const glm::vec2 r(std::cos(a), std::sin(a)), t(-r.y, r.x);
            // r points outwards and t along the rim. A tooth tapers from 17 to 11 either side of
            // its axis and starts at radius 60, inside the disc of 66, so no gap opens between
            // them.
            teeth = unite(teeth, polygon({e + r * 60.f + t * 17.f, e + r * 88.f + t * 11.f, e + r * 88.f - t * 11.f,
                                          e + r * 60.f - t * 17.f}));
        }
        const Sdf gear = subtract(grow(teeth, 2.f), circle(e, 30.f));
        c.glow(gear, withAlpha(rim, 0.45f), 18.f);
        c.fill(grow(gear, 4.f), pal::ink);
        c.fill(gear, vertical(hex(0xd9e2ee), hex(0x6b7a90), e.y - 86.f, e.y + 86.f));
        c.fill(box(e, {44.f, 14.f}, 7.f), pal::ink);
        c.fill(box(e, {38.f, 9.f}, 5.f), horizontal(rim, shade(rim, 1.4f), e.x - 38.f, e.x + 38.f));
    } else {
        // A shield with a star.
        const Sdf shield = polygon({{e.x - 74.f, e.y - 80.f}, {e.x + 74.f, e.y - 80.f}, {e.x + 70.f, e.y + 10.f},
                                    {e.x, e.y + 88.f}, {e.x - 70.f, e.y + 10.f}});
        c.glow(shield, withAlpha(pal::gold, 0.5f), 18.f);
        c.fill(grow(shield, 5.f), pal::ink);
        c.fill(shield, vertical(pal::goldLight, pal::goldDark, e.y - 80.f, e.y + 88.f));
        // A negative grow shrinks the shield, leaving a 10 px gold border.
        c.fill(grow(shield, -10.f), vertical(hex(0xe8423a), hex(0x8a0f16), e.y - 70.f, e.y + 80.f));
        c.fill(star(e + glm::vec2(0, -4), 46.f, 19.f, 5), vertical(pal::white, pal::goldLight, e.y - 50.f, e.y + 40.f));
    }
    // The name strip.
    c.fill(intersect(face, box({m.x, h - 52.f}, {half.x, 40.f})), withAlpha(pal::ink, 0.55f));
    // A gloss that fades to nothing at y = 68, where its box ends (40 + 28), so no lower edge
    // shows.
    c.fill(intersect(face, box({m.x, 40.f}, {half.x, 28.f})),
           vertical(withAlpha(pal::white, 0.16f), withAlpha(pal::white, 0.f), 20.f, 68.f));
    c.savePng(file);
}

// A level tile: a square card with a gold rim; a locked tile is the same picture greyed by
// its button.
void levelTile(const std::filesystem::path& file) {
    Canvas c(220, 220);
    const glm::vec2 m = c.centre();
    // The card spans 14 to 206 on the 220 px canvas. The gradients use these bounds and have to
    // follow a change of size.
    const glm::vec2 half(96.f, 96.f);
    c.glow(box(m + glm::vec2(0, 6), half, 28.f), withAlpha(pal::ink, 0.65f), 10.f);
    c.fill(box(m, half, 28.f), vertical(pal::goldLight, pal::goldDark, 14.f, 206.f));
    c.fill(box(m, half - 7.f, 22.f), vertical(pal::navyLight, pal::navyDeep, 20.f, 200.f));
    // Works like the gloss on the team cards: the fade ends at 70, the bottom of the box.
    c.fill(intersect(box(m, half - 7.f, 22.f), box({m.x, 44.f}, {half.x, 26.f})),
           vertical(withAlpha(pal::white, 0.18f), withAlpha(pal::white, 0.f), 20.f, 70.f));
    c.fill(ring(m, 62.f, 2.f), withAlpha(pal::gold, 0.25f));
    c.savePng(file);
}

// The plate of a coach mark, gold-rimmed so that it stands out from the screen's cards.
void callout(const std::filesystem::path& file) {
    const int w = 640, h = 150;
    Canvas c(w, h);
    const glm::vec2 m = c.centre();
    // The 10 px margin holds the shadow, which is drawn first and 5 px lower.
    const glm::vec2 half = m - 10.f;
    c.glow(box(m + glm::vec2(0, 5), half, 30.f), withAlpha(pal::ink, 0.6f), 10.f);
    c.fill(box(m, half, 30.f), vertical(pal::goldLight, pal::goldDark, 10.f, h - 10.f));
    c.fill(box(m, half - 5.f, 25.f), vertical(withAlpha(pal::navyLight, 0.97f), withAlpha(pal::navyDeep, 0.97f), 15.f, h - 15.f));
    c.savePng(file);
}

// A bold arrow pointing down, for coach marks.
void hintArrow(const std::filesystem::path& file) {
    Canvas c(128, 128);
    // The shaft reaches y = 68 and the head starts at 62, so they overlap and merge into one
    // outline. The grown tip ends at 112, the end of the gradient.
    const Sdf arrow = unite(box({64.f, 40.f}, {15.f, 28.f}, 5.f), grow(polygon({{24.f, 62.f}, {104.f, 62.f}, {64.f, 108.f}}), 4.f));
    c.glow(arrow, withAlpha(pal::gold, 0.7f), 14.f);
    c.fill(grow(arrow, 4.f), pal::white);
    c.fill(arrow, vertical(pal::goldLight, pal::goldDark, 12.f, 112.f));
    c.savePng(file);
}

// A shade that fades out to the right, laid behind a screen's left-hand column.
void sideShade(const std::filesystem::path& file) {
    // The colour depends on x alone, so a height of 64 is enough and the picture can be stretched
    // vertically without change.
    Canvas c(256, 64);
    c.fill(everywhere(c), [](glm::vec2 p) {
        const float t = std::clamp(p.x / 256.f, 0.f, 1.f);
        // Stays dark for longer than a straight fade: 0.85 at the left, still about 0.64 in the
        // middle, 0 at the right.
        return withAlpha(pal::ink, 0.85f * (1.f - t * t));
    });
    c.savePng(file);
}

// --- icons: white on transparent with a faint dark edge, 128 px, as the fight's icons ---
void icon(const std::filesystem::path& file, const Sdf& shape) {
    Canvas c(128, 128);
    // The dark edge is 5 px larger than the shape and goes underneath, so a shape needs more than
    // that much free space to the canvas border.
    c.fill(grow(shape, 5.f), withAlpha(pal::ink, 0.35f), 3.f);
    c.fill(shape, pal::white, 1.2f);
    c.savePng(file);
}

}  // namespace

void makeBackdrops(const std::filesystem::path& out) {
    backdrop(out / "menu_backdrop.png");
    stage(out / "menu_stage.png");
    sideShade(out / "menu_side_shade.png");
}

void makeArt(const std::filesystem::path& out) {
    glove(out / "menu_glove.png", false);
    glove(out / "menu_glove_left.png", true);
    // The last argument selects pattern and emblem, stripes and shield here, traces and gear for
    // the robots. The rim colour also tints the traces and the gear's visor.
    teamCard(out / "menu_card_heroes.png", hex(0xd7262e), hex(0x4a0812), pal::gold, false);
    teamCard(out / "menu_card_robots.png", hex(0x4a5a70), hex(0x10161f), hex(0x27d3ff), true);
    levelTile(out / "menu_level_tile.png");
    callout(out / "menu_callout.png");
    hintArrow(out / "menu_hint_arrow.png");
}

void makeIcons(const std::filesystem::path& out) {
    const glm::vec2 m(64.f, 64.f);
    // Four squares from 25 to 59 and from 69 to 103, which leaves an even 10 px gap between them.
    icon(out / "menu_icon_apps.png", unite(unite(box({42, 42}, {17, 17}, 6), box({86, 42}, {17, 17}, 6)),
                                           unite(box({42, 86}, {17, 17}, 6), box({86, 86}, {17, 17}, 6))));
    const Sdf shield = polygon({{64, 16}, {104, 30}, {100, 70}, {64, 112}, {28, 70}, {24, 30}});
    // Both strokes share the point (60, 78), so the corner of the tick is closed.
    const Sdf tick = unite(segment({46, 64}, {60, 78}, 7.f), segment({60, 78}, {84, 48}, 7.f));
    // The tick is cut out of the shield and not drawn on it, because icon() fills its shape with
    // white only.
    icon(out / "menu_icon_privacy.png", subtract(shield, tick));
    // With y downwards the arc leaves out 1.28π to 1.72π, a gap of about 79 degrees centred at the
    // top, where the upright bar stands.
    icon(out / "menu_icon_exit.png", unite(arc(m + glm::vec2(0, 6), 36.f, 8.f, -kPi * 0.28f, kPi * 1.28f), box({64, 40}, {8, 26}, 6)));
    // The shaft begins at x = 40, inside the head that reaches from 22 to 58, so the two join
    // without a seam.
    icon(out / "menu_icon_back.png", unite(segment({40, 64}, {100, 64}, 9.f), grow(polygon({{22, 64}, {58, 30}, {58, 98}}), 3.f)));
    icon(out / "menu_icon_rate.png", grow(star(m + glm::vec2(0, 4), 50.f, 22.f, 5), 3.f));
}

}  // namespace menusprites
