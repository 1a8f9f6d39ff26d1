// The cheering crowd: each sheet holds eight frames of one strip of spectators, two columns by
// four rows, read row by row from the top left. Every spectator bounces, waves or pumps their
// arms on a cycle of the eight frames, each from their own point in it, so that a stand looks
// alive and the cycle loops without a jump.
#include <cmath>
#include <random>
#include <vector>

#include "tools/spritegen/Palette.h"
#include "tools/spritegen/Recipes.h"

namespace spritegen {

namespace {
namespace pal = palette;

constexpr int kFrameW = 512, kFrameH = 160;
constexpr int kColumns = 2, kRows = 4, kFrames = kColumns * kRows;
constexpr float kTau = 6.2831853f;

enum class Cheer { ArmsUp, Wave, Clap, Sign, PhoneLight, Bounce };

struct Spectator {
    float x = 0.f, y = 0.f, scale = 1.f, width = 0.f;
    float phase = 0.f;  // where in the cycle this one starts, 0..1
    int row = 0;        // 0 front … 2 back
    Cheer cheer = Cheer::Bounce;
    Colour shirt, skin, hair, sign;
};

// One spectator at frame `frame` of the cycle, with the frame's top-left corner at `origin`;
// nothing is painted outside the frame, so that frames do not spill into their neighbours.
void draw(Canvas& sheet, const Spectator& s, int frame, glm::vec2 origin, const Sdf& frameBox) {
    struct Clipped {
        Canvas& canvas;
        const Sdf& frame;
        void fill(const Sdf& shape, const Colour& colour, float feather = 1.f) {
            canvas.fill(intersect(shape, frame), colour, feather);
        }
        void glow(const Sdf& shape, const Colour& colour, float radius) {
            canvas.glow(intersect(shape, frame), colour, radius);
        }
    } c{sheet, frameBox};
    const float t = static_cast<float>(frame) / kFrames + s.phase;
    const float swing = std::sin(kTau * t);         // -1..1, one swing per cycle
    const float hop = std::abs(std::sin(kTau * t));  // two hops per cycle
    const float k = s.scale;
    const glm::vec2 p = origin + glm::vec2(s.x, s.y - hop * 4.f * k);
    const float bw = s.width;
    const glm::vec2 shoulderL = p + glm::vec2(-bw * 0.8f, 4.f * k);
    const glm::vec2 shoulderR = p + glm::vec2(bw * 0.8f, 4.f * k);

    auto arm = [&](glm::vec2 shoulder, glm::vec2 hand) {
        c.fill(segment(shoulder, hand, 2.6f * k), s.shirt);
        c.fill(circle(hand, 2.8f * k), s.skin);
    };
    switch (s.cheer) {
        case Cheer::ArmsUp: {  // fists pumping up and down
            const float lift = 11.f + 5.f * swing;
            arm(shoulderL, shoulderL + glm::vec2(-3.f * k, -lift * k));
            arm(shoulderR, shoulderR + glm::vec2(3.f * k, -lift * k));
            break;
        }
        case Cheer::Wave: {  // one arm sweeping from side to side overhead
            const float a = -1.57f + 0.6f * swing;
            arm(shoulderR, shoulderR + glm::vec2(std::cos(a), std::sin(a)) * (14.f * k));
            break;
        }
        case Cheer::Clap: {  // hands meeting in front, above the head on the beat
            const float apart = (0.5f + 0.5f * swing) * bw * 0.9f;
            const glm::vec2 hands = p + glm::vec2(0.f, -10.f * k);
            arm(shoulderL, hands + glm::vec2(-apart - 2.f * k, 0.f));
            arm(shoulderR, hands + glm::vec2(apart + 2.f * k, 0.f));
            break;
        }
        case Cheer::Sign: {  // a board held up, shaken
            const glm::vec2 board = p + glm::vec2(2.f * swing * k, -24.f * k);
            c.fill(segment(p + glm::vec2(0.f, 2.f * k), board, 1.6f * k), hex(0x5a3a1a));
            c.fill(box(board, {13.f * k, 7.5f * k}, 1.5f), s.sign);
            c.fill(box(board, {9.f * k, 2.f * k}, 1.f), shade(pal::red, 0.9f));
            break;
        }
        case Cheer::PhoneLight: {  // a phone's light swaying overhead
            const glm::vec2 hand = shoulderR + glm::vec2(2.f * k + 3.f * swing * k, -14.f * k);
            arm(shoulderR, hand);
            c.glow(circle(hand + glm::vec2(0.f, -2.f * k), 1.5f), withAlpha(pal::white, 0.9f), 5.f * k);
            break;
        }
        case Cheer::Bounce: break;  // on their feet, hopping
    }
    c.fill(box(p + glm::vec2(0.f, 19.f * k), {bw, 20.f * k}, 7.f * k), s.shirt);
    const glm::vec2 head = p + glm::vec2(0.f, -3.f * k);
    const float r = 5.5f * k;
    c.fill(circle(head, r), s.skin);
    c.fill(intersect(circle(head, r), box(head - glm::vec2(0.f, r), {r, r * 0.55f})), s.hair);
}

void crowdSheet(const std::filesystem::path& file, unsigned seed) {
    Canvas c(kFrameW * kColumns, kFrameH * kRows);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const Colour shirts[] = {hex(0xd7262e), hex(0x1e6fe0), hex(0xffc531), hex(0x35c66a), hex(0xe8eef5),
                             hex(0x8a3ad0), hex(0xff8a2a), hex(0x2a2a34), hex(0x14a0a0), hex(0xf0f0f0)};
    const Colour skins[] = {hex(0xf0c8a0), hex(0xd9a070), hex(0xa86a40), hex(0x6a4028), hex(0xe8b48a)};

    // The same spectators in every frame: drawn once as a list, then posed eight times.
    std::vector<Spectator> people;
    std::vector<float> rails;
    for (int row = 2; row >= 0; --row) {  // back row first, the front row on top
        const float scale = 1.f - 0.18f * static_cast<float>(row);
        const float light = 0.55f + 0.45f * (1.f - static_cast<float>(row) / 2.f);
        const float spacing = 23.f * scale;
        const int count = static_cast<int>(static_cast<float>(kFrameW) / spacing) + 2;
        const float rowTop = static_cast<float>(kFrameH) - 48.f - static_cast<float>(row) * 37.f;
        for (int i = 0; i < count; ++i) {
            Spectator s;
            s.x = (static_cast<float>(i) + (row % 2 ? 0.5f : 0.f) + (u(rng) - 0.5f) * 0.4f) * spacing;
            s.y = rowTop + (u(rng) - 0.5f) * 5.f * scale;
            s.scale = scale;
            s.width = 9.5f * scale * (0.85f + 0.3f * u(rng));
            s.phase = u(rng);
            const float pick = u(rng);
            s.cheer = pick < 0.28f   ? Cheer::ArmsUp
                      : pick < 0.42f ? Cheer::Wave
                      : pick < 0.56f ? Cheer::Clap
                      : pick < 0.63f ? Cheer::Sign
                      : pick < 0.69f ? Cheer::PhoneLight
                                     : Cheer::Bounce;
            s.shirt = shade(shirts[rng() % std::size(shirts)], light);
            s.skin = shade(skins[rng() % std::size(skins)], light);
            s.hair = shade(hex(rng() % 3 ? 0x2a1a10 : 0xc8a050), light);
            s.sign = shade(rng() % 2 ? pal::white : pal::gold, light);
            s.row = row;
            people.push_back(s);
        }
        rails.push_back(rowTop + 22.f * scale);
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        const glm::vec2 origin(static_cast<float>((frame % kColumns) * kFrameW),
                               static_cast<float>((frame / kColumns) * kFrameH));
        const glm::vec2 half(kFrameW / 2.f, kFrameH / 2.f);
        const Sdf frameBox = box(origin + half, half);
        for (int row = 2; row >= 0; --row) {
            for (const Spectator& s : people)
                if (s.row == row) draw(c, s, frame, origin, frameBox);
            // The seat row's rail in front of the row.
            const float scale = 1.f - 0.18f * static_cast<float>(row);
            const float light = 0.55f + 0.45f * (1.f - static_cast<float>(row) / 2.f);
            const float railY = rails[static_cast<std::size_t>(2 - row)];
            c.fill(intersect(box(origin + glm::vec2(half.x, railY), {half.x, 2.5f * scale}), frameBox),
                   shade(hex(0x222838), light));
        }
    }
    c.savePng(file);
}
}  // namespace

void makeCrowdSheets(const std::filesystem::path& out) {
    crowdSheet(out / "arena_crowd_sheet_a.png", 11);
    crowdSheet(out / "arena_crowd_sheet_b.png", 23);
    crowdSheet(out / "arena_crowd_sheet_c.png", 37);
}

}  // namespace spritegen
