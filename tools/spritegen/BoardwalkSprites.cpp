// The boardwalk's warehouse fronts: one facade per building, painted as it is seen from the
// fight (a storey of windows over a loading door, a painted sign), in three materials: red
// brick, corrugated metal and painted timber. Drawn 1024 x 512 for a building box twice as
// wide as it is tall; the boxes' other faces show the same wall.
#include <random>
#include <string>

#include "tools/spritegen/Lettering.h"
#include "tools/spritegen/Palette.h"
#include "tools/spritegen/Recipes.h"

namespace spritegen {

namespace {
namespace pal = palette;

constexpr int kW = 1024, kH = 512;

enum class Wall { Brick, Metal, Timber };

void wallMaterial(Canvas& c, Wall wall, Colour base, std::mt19937& rng) {
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const glm::vec2 m = c.centre();
    c.fill(box(m, m), vertical(shade(base, 1.08f), shade(base, 0.82f), 0, kH));
    switch (wall) {
        case Wall::Brick:
            // Courses of bricks, each a little different, with mortar between.
            for (int row = 0; row * 16 < kH; ++row)
                for (int col = -1; col * 40 < kW; ++col) {
                    const float x = static_cast<float>(col * 40 + (row % 2) * 20 + 20);
                    const float y = static_cast<float>(row * 16 + 8);
                    c.fill(box({x, y}, {18.f, 6.5f}, 1.5f), shade(base, 0.85f + 0.3f * u(rng)));
                }
            break;
        case Wall::Metal:
            // Vertical corrugations: a light and a dark band per rib.
            for (int x = 0; x < kW; x += 24) {
                c.fill(box({x + 6.f, m.y}, {5.f, m.y}), withAlpha(pal::white, 0.12f));
                c.fill(box({x + 17.f, m.y}, {4.f, m.y}), withAlpha(pal::ink, 0.18f));
            }
            // Rust streaks under the rivet lines.
            for (int i = 0; i < 40; ++i) {
                const float x = u(rng) * kW, y = 40.f + u(rng) * 300.f;
                c.fill(box({x, y + 40.f}, {2.f + 3.f * u(rng), 40.f}, 2.f), withAlpha(hex(0x7a3f1c), 0.25f));
            }
            break;
        case Wall::Timber:
            // Horizontal boards with their seams and a few knots.
            for (int y = 0; y < kH; y += 28) {
                c.fill(box({m.x, y + 1.f}, {m.x, 1.5f}), withAlpha(pal::ink, 0.35f));
                c.fill(box({m.x, y + 4.f}, {m.x, 1.f}), withAlpha(pal::white, 0.12f));
            }
            for (int i = 0; i < 30; ++i) c.fill(circle({u(rng) * kW, u(rng) * kH}, 3.f + 3.f * u(rng)), withAlpha(pal::ink, 0.2f));
            break;
    }
    // Grime rising from the boardwalk and a dark band under the roof.
    c.fill(box({m.x, kH - 40.f}, {m.x, 40.f}), vertical(withAlpha(pal::ink, 0.f), withAlpha(pal::ink, 0.35f), kH - 80.f, kH));
    c.fill(box({m.x, 12.f}, {m.x, 12.f}), withAlpha(pal::ink, 0.45f));
}

// A window with its frame, sill and a glow or a reflection on the glass.
void window(Canvas& c, glm::vec2 at, glm::vec2 half, bool lit) {
    c.fill(box(at + glm::vec2(0, half.y + 6.f), {half.x + 8.f, 5.f}, 2.f), hex(0xd8d2c4));  // sill
    c.fill(box(at, half + 6.f, 3.f), hex(0x2b2f38));                                        // frame
    const Colour glassTop = lit ? hex(0xffe6a0) : hex(0x8fb4d8);
    const Colour glassBottom = lit ? hex(0xf0a848) : hex(0x35506e);
    c.fill(box(at, half, 2.f), vertical(glassTop, glassBottom, at.y - half.y, at.y + half.y));
    // Glazing bars.
    c.fill(box(at, {2.5f, half.y}), hex(0x2b2f38));
    c.fill(box(at, {half.x, 2.5f}), hex(0x2b2f38));
    if (!lit) c.fill(polygon({at + glm::vec2(-half.x + 6, half.y - 10), at + glm::vec2(-half.x + 26, half.y - 10),
                              at + glm::vec2(half.x - 10, -half.y + 6), at + glm::vec2(half.x - 30, -half.y + 6)}),
                     withAlpha(pal::white, 0.18f));
}

// The loading door: a roller shutter with its slats, or a pair of timber doors.
void door(Canvas& c, glm::vec2 at, glm::vec2 half, bool shutter) {
    c.fill(box(at, half + 10.f, 2.f), hex(0x23262d));
    if (shutter) {
        c.fill(box(at, half), vertical(hex(0x9aa3ad), hex(0x5b636d), at.y - half.y, at.y + half.y));
        for (float y = at.y - half.y + 10.f; y < at.y + half.y; y += 14.f) c.fill(box({at.x, y}, {half.x, 1.5f}), withAlpha(pal::ink, 0.3f));
        c.fill(box({at.x, at.y + half.y - 12.f}, {40.f, 5.f}, 2.f), hex(0x3a3f47));  // handle
    } else {
        c.fill(box(at, half), hex(0x6b4a2e));
        c.fill(box(at, {3.f, half.y}), hex(0x2d1e12));
        for (float s : {-1.f, 1.f}) {
            c.fill(segment(at + glm::vec2(s * 8.f, -half.y + 10.f), at + glm::vec2(s * (half.x - 10.f), half.y - 10.f), 5.f), hex(0x503722));
            c.fill(segment(at + glm::vec2(s * (half.x - 10.f), -half.y + 10.f), at + glm::vec2(s * 8.f, half.y - 10.f), 5.f), hex(0x503722));
        }
    }
}

// A painted sign board: a band of colour with the firm's name in block capitals, a thin
// rule above and below and the paint's shadow on the board.
void sign(Canvas& c, glm::vec2 at, float halfWidth, const char* words, Colour board, Colour paint) {
    c.fill(box(at + glm::vec2(4, 6), {halfWidth, 30.f}, 6.f), withAlpha(pal::ink, 0.35f));
    c.fill(box(at, {halfWidth, 30.f}, 6.f), board);
    c.fill(box(at, {halfWidth - 6.f, 24.f}, 4.f), withAlpha(pal::white, 0.08f));
    for (const float y : {-23.f, 23.f}) c.fill(box(at + glm::vec2(0.f, y), {halfWidth - 14.f, 1.5f}), withAlpha(paint, 0.7f));
    const Sdf text = lettering(words, at, 30.f, 2.f * halfWidth - 48.f);
    c.fill(text, withAlpha(pal::ink, 0.3f), 2.5f);  // the paint's shadow on the board
    c.fill([&](glm::vec2 p) { return text(p - glm::vec2(1.5f, -1.5f)); }, paint);
}

struct Front {
    const char* file;
    Wall wall;
    Colour base;
    bool shutter;
    const char* signWords;
    Colour signBoard, signPaint;
    unsigned seed;
};

void facade(const std::filesystem::path& out, const Front& f) {
    Canvas c(kW, kH);
    std::mt19937 rng(f.seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    wallMaterial(c, f.wall, f.base, rng);
    // Upper storey: a row of windows, some lit.
    for (int i = 0; i < 5; ++i) window(c, {110.f + i * 200.f, 120.f}, {54.f, 50.f}, u(rng) < 0.35f);
    // Ground floor: the loading door in the middle, a small window each side.
    door(c, {kW / 2.f, 390.f}, {150.f, 112.f}, f.shutter);
    window(c, {150.f, 380.f}, {48.f, 44.f}, u(rng) < 0.5f);
    window(c, {kW - 150.f, 380.f}, {48.f, 44.f}, u(rng) < 0.5f);
    sign(c, {kW / 2.f, 238.f}, 230.f, f.signWords, f.signBoard, f.signPaint);
    // A downpipe at one end.
    c.fill(box({kW - 26.f, kH / 2.f}, {7.f, kH / 2.f}), hex(0x3c4048));
    c.fill(box({kW - 26.f, kH / 2.f}, {2.f, kH / 2.f}), withAlpha(pal::white, 0.15f));
    c.savePng(out / f.file);
}

}  // namespace

void makeBoardwalk(const std::filesystem::path& out) {
    const Front fronts[] = {
        {"boardwalk_front_brick.png", Wall::Brick, hex(0x9a4c38), true, "HARBOUR FREIGHT", hex(0x1e3b5c), pal::goldLight, 3},
        {"boardwalk_front_metal.png", Wall::Metal, hex(0x5f7384), true, "PIER 7 COLD STORE", hex(0xb3261e), pal::white, 5},
        {"boardwalk_front_timber.png", Wall::Timber, hex(0xa8945e), false, "FISH MARKET", hex(0x20402c), hex(0xf4e3b0), 9},
        {"boardwalk_front_plum.png", Wall::Brick, hex(0x6d4c70), false, "SHIP CHANDLERS", hex(0xe8b23a), hex(0x2a1600), 13},
        {"boardwalk_front_green.png", Wall::Metal, hex(0x4f7a5c), true, "BOAT REPAIRS", hex(0xf0f0f0), hex(0x1a2440), 17},
    };
    for (const Front& f : fronts) facade(out, f);
}

}  // namespace spritegen
