// The arena's pictures: crowd strips for the stands (billboards), the ring's canvas, the
// boards around the ring, the floor and the glow of the lamps.
#include <cmath>
#include <random>
#include <string>

#include "tools/spritegen/Palette.h"
#include "tools/spritegen/Recipes.h"

namespace spritegen {

namespace {
namespace pal = palette;

// Three rows of spectators, back rows smaller and darker; some cheer with raised arms,
// some hold up a sign or a phone light.
void crowd(const std::filesystem::path& file, unsigned seed) {
    // No background is painted, so the gaps between spectators stay transparent.
    const int w = 1024, h = 320;
    Canvas c(w, h);
    // Every choice below draws from this one stream, so an added or removed draw changes all the
    // spectators after it.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const Colour shirts[] = {hex(0xd7262e), hex(0x1e6fe0), hex(0xffc531), hex(0x35c66a), hex(0xe8eef5),
                             hex(0x8a3ad0), hex(0xff8a2a), hex(0x2a2a34), hex(0x14a0a0), hex(0xf0f0f0)};
    const Colour skins[] = {hex(0xf0c8a0), hex(0xd9a070), hex(0xa86a40), hex(0x6a4028), hex(0xe8b48a)};
    for (int row = 2; row >= 0; --row) {  // back row first, the front row on top
        // Front to back the scale is 1, 0.82 and 0.64, and the light below is 1, 0.775 and 0.55.
        const float scale = 1.f - 0.18f * static_cast<float>(row);
        const float light = 0.55f + 0.45f * (1.f - static_cast<float>(row) / 2.f);
        const float spacing = 46.f * scale;
        // The two extra figures carry the row past the right edge. In the back row the spacing is
        // 29.44, so 1024 / 29.44 truncates to 34, and the last of 36 figures stands near x = 1030.
        const int count = static_cast<int>(static_cast<float>(w) / spacing) + 2;
        const float rowTop = static_cast<float>(h) - 96.f - static_cast<float>(row) * 74.f;
        for (int i = 0; i < count; ++i) {
            // Row 1 is shifted by half a spacing so its heads fall between those of its
            // neighbours. The jitter is at most a fifth of a spacing either way, which keeps
            // figures in order.
            const float x = (static_cast<float>(i) + (row % 2 ? 0.5f : 0.f) + (u(rng) - 0.5f) * 0.4f) * spacing;
            const float y = rowTop + (u(rng) - 0.5f) * 10.f * scale;
            const Colour shirt = shade(shirts[rng() % std::size(shirts)], light);
            const Colour skin = shade(skins[rng() % std::size(skins)], light);
            const float bw = 19.f * scale * (0.85f + 0.3f * u(rng));
            const float headR = 11.f * scale;
            // One draw decides the pose: 30 % raise both arms, 8 % hold a sign, 6 % a phone, and
            // the remaining 56 % do nothing.
            const float cheer = u(rng);
            if (cheer < 0.3f) {  // both arms up
                // Arms, signs and phones are painted before the body, so the torso covers their
                // lower ends.
                c.fill(segment({x - bw * 0.8f, y + 8 * scale}, {x - bw * 1.3f, y - 30 * scale}, 5.f * scale), shirt);
                c.fill(segment({x + bw * 0.8f, y + 8 * scale}, {x + bw * 1.3f, y - 30 * scale}, 5.f * scale), shirt);
                c.fill(circle({x - bw * 1.3f, y - 32 * scale}, 5.5f * scale), skin);
                c.fill(circle({x + bw * 1.3f, y - 32 * scale}, 5.5f * scale), skin);
            } else if (cheer < 0.38f) {  // a sign
                const Colour sign = rng() % 2 ? pal::white : pal::gold;
                c.fill(segment({x, y}, {x, y - 34 * scale}, 3.f * scale), hex(0x5a3a1a));
                c.fill(box({x, y - 46 * scale}, {26 * scale, 15 * scale}, 3), shade(sign, light));
                c.fill(box({x, y - 46 * scale}, {18 * scale, 4 * scale}, 2), shade(pal::red, light));
            } else if (cheer < 0.44f) {  // a phone light
                c.fill(segment({x + bw * 0.7f, y + 6 * scale}, {x + bw, y - 26 * scale}, 4.5f * scale), shirt);
                c.glow(circle({x + bw, y - 30 * scale}, 3.f), withAlpha(pal::white, 0.9f), 10.f * scale);
            }
            c.fill(box({x, y + 38 * scale}, {bw, 40 * scale}, 14 * scale), shirt);
            c.fill(circle({x, y - 6 * scale}, headR), skin);
            // The box is centred on the top of the head, so only its lower half meets the circle:
            // with headR = 11 the hair reaches about 6 pixels down. Two out of three heads get the
            // dark colour.
            c.fill(intersect(circle({x, y - 6 * scale}, headR), box({x, y - 6 * scale - headR}, {headR, headR * 0.55f})),
                   shade(hex(rng() % 3 ? 0x2a1a10 : 0xc8a050), light));
        }
        // The seat row's rail in front of the row.
        c.fill(box({w / 2.f, rowTop + 44.f * scale}, {w / 2.f, 5.f * scale}), shade(hex(0x222838), light));
    }
    c.savePng(file);
}

void mat(const std::filesystem::path& file) {
    const int s = 1024;
    Canvas c(s, s);
    const glm::vec2 m = c.centre();
    // With centre and half size both m, the box covers the whole canvas. The corners lie about 724
    // pixels from the centre, so the gradient reaches its outer colour just there.
    c.fill(box(m, m), radial(hex(0x2f6fd0), hex(0x173a7a), m, 720.f));
    // A canvas weave, just visible from the fight camera.
    for (int i = 0; i < s; i += 16) {
        c.fill(box({static_cast<float>(i), m.y}, {0.8f, m.y}), withAlpha(pal::white, 0.035f));
        c.fill(box({m.x, static_cast<float>(i)}, {m.x, 0.8f}), withAlpha(pal::ink, 0.05f));
    }
    // White border band and the centre medallion.
    c.fill(subtract(box(m, m - 24.f), box(m, m - 60.f)), withAlpha(pal::white, 0.85f));
    // The ring spans radii 216 to 244 and the disc below ends at 200, which leaves a 16-pixel band
    // of canvas between them.
    c.fill(ring(m, 230.f, 14.f), withAlpha(pal::white, 0.8f));
    c.fill(circle(m, 200.f), withAlpha(hex(0x0c1122), 0.55f));
    c.fill(star(m, 150.f, 62.f, 5), withAlpha(pal::gold, 0.9f));
    // Smaller than the gold star beneath, so gold shows as an outline: 32 pixels at the tips, 14
    // at the inner corners.
    c.fill(star(m, 118.f, 48.f, 5), withAlpha(pal::red, 0.9f));
    // Corner marks.
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) c.fill(circle(m + glm::vec2(sx, sy) * 400.f, 36.f), withAlpha(sx * sy > 0 ? pal::red : pal::blue, 0.9f));
    c.savePng(file);
}

void adboard(const std::filesystem::path& file) {
    const int w = 1024, h = 128;
    Canvas c(w, h);
    c.fill(box({w / 2.f, h / 2.f}, {w / 2.f, h / 2.f}), vertical(hex(0x1a1f36), hex(0x0a0d18), 0, h));
    // Four panels of 256 pixels fill the 1024 width. Accents go red, gold, red, gold, so the
    // alternation continues when the strip is repeated side by side.
    for (int i = 0; i < 4; ++i) {
        const float x0 = static_cast<float>(i) * 256.f;
        const Colour accent = i % 2 ? pal::gold : pal::red;
        c.fill(polygon({{x0 + 20, 100}, {x0 + 70, 28}, {x0 + 110, 28}, {x0 + 60, 100}}), accent);
        c.fill(polygon({{x0 + 90, 100}, {x0 + 140, 28}, {x0 + 160, 28}, {x0 + 110, 100}}), withAlpha(accent, 0.6f));
        c.fill(star({x0 + 210, 64}, 30, 12, 5), pal::white);
    }
    c.fill(box({w / 2.f, 6.f}, {w / 2.f, 4.f}), pal::gold);
    c.fill(box({w / 2.f, h - 6.f}, {w / 2.f, 4.f}), pal::gold);
    c.savePng(file);
}

// The seams start at 0, 64, 128 and 192, so copies stacked vertically keep the 64-pixel board
// spacing. The fixed seed keeps the speckles the same from run to run.
void floorTile(const std::filesystem::path& file) {
    const int s = 256;
    Canvas c(s, s);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    c.fill(box({128, 128}, {128, 128}), hex(0x2a2e3a));
    for (int i = 0; i < 900; ++i) {
        const glm::vec2 p(u(rng) * s, u(rng) * s);
        // The speckles stay faint, with an alpha between 0.04 and 0.09, and lighten or darken the
        // base about equally often.
        c.fill(circle(p, 1.f + u(rng) * 2.5f), withAlpha(u(rng) > 0.5f ? pal::white : pal::ink, 0.04f + 0.05f * u(rng)));
    }
    // Board seams.
    for (float y : {0.f, 64.f, 128.f, 192.f}) c.fill(box({128, y + 1.f}, {128, 1.2f}), withAlpha(pal::ink, 0.35f));
    c.savePng(file);
}

void lampGlow(const std::filesystem::path& file) {
    const int w = 256, h = 512;
    Canvas c(w, h);
    // A cone of light widening downwards, brightest at the lamp.
    c.fill(polygon({{112, 0}, {144, 0}, {250, static_cast<float>(h)}, {6, static_cast<float>(h)}}), [=](glm::vec2 p) {
        const float t = p.y / static_cast<float>(h);
        // The divisor is the cone's half width at this height, 16 at the top and 122 at the bottom
        // as in the polygon, so across is 0 on the axis and 1 on the slanted edges.
        const float across = std::abs(p.x - 128.f) / (16.f + 106.f * t);
        // Halfway down, the axis has alpha 0.16 and a point halfway to the edge 0.12. In the
        // feathered rim just outside the cone the value turns negative, and blend leaves the empty
        // pixel untouched.
        return withAlpha(hex(0xfff3d0), 0.32f * (1.f - t) * (1.f - across * across));
    }, 6.f);
    // Painted after the cone so the lamp covers its narrow end; the canvas edge cuts off the top
    // of the disc.
    c.fill(circle({128, 10}, 14.f), hex(0xfff8e0));
    c.savePng(file);
}
}  // namespace

// The crowd strips differ only in their seed. A failed save throws, so the pictures after it are
// not written.
void makeArena(const std::filesystem::path& out) {
    crowd(out / "arena_crowd_a.png", 11);
    crowd(out / "arena_crowd_b.png", 23);
    crowd(out / "arena_crowd_c.png", 37);
    mat(out / "arena_mat.png");
    adboard(out / "arena_adboard.png");
    floorTile(out / "arena_floor.png");
    lampGlow(out / "arena_lamp.png");
}

}  // namespace spritegen
