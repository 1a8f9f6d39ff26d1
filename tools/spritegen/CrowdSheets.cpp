// The cheering crowd: each sheet holds eight frames of one stretch of spectators, two columns
// by four rows, read row by row from the top left. Every spectator bounces, waves or pumps their
// arms on a cycle of the eight frames, each from their own point in it, so that a stand looks
// alive and the cycle loops without a jump.
//
// A stand sheet is the whole stand behind the ring in one picture: nine rows from the rail up
// to the back, each row smaller and darker than the one in front, with the stand itself painted
// in behind them. One layer of these covers the stands where three overlapping tiers of sheets
// stood before, and everything below the back row's heads is solid, so that nothing behind a
// stand is drawn through it. The rail sheet is two rows of fans standing at the barrier.
#include <cmath>
#include <random>
#include <vector>

#include "tools/spritegen/Palette.h"
#include "tools/spritegen/Recipes.h"

namespace spritegen {

namespace {
namespace pal = palette;

constexpr int kFrameW = 512;
constexpr int kColumns = 2, kRows = 4, kFrames = kColumns * kRows;
constexpr float kTau = 6.2831853f;

// How one kind of sheet stacks its rows of spectators.
struct Stand {
    int frameH = 0;          // pixels; the frame is kFrameW wide
    int rows = 0;            // rows of spectators, the front one first
    float backScale = 1.f;   // size of the back row against the front row
    float backLight = 1.f;   // and its light
    float pitch = 0.f;       // pixels from one row to the next, at the front row's size
    bool backed = false;     // the stand painted in behind the rows, solid below the back row
};

enum class Cheer { ArmsUp, Wave, Clap, Sign, PhoneLight, Bounce };

struct Spectator {
    float x = 0.f, y = 0.f, scale = 1.f, width = 0.f;
    float phase = 0.f;  // where in the cycle this one starts, 0..1
    int row = 0;        // 0 front … back
    Cheer cheer = Cheer::Bounce;
    Colour shirt, skin, hair, sign;
};

struct Row {
    float top = 0.f, scale = 1.f, light = 1.f;
};

// One spectator at frame `frame` of the cycle, with the frame's top-left corner at `origin`;
// nothing is painted outside `frameArea`, so that frames do not spill into their neighbours.
void draw(Canvas& sheet, const Spectator& s, int frame, glm::vec2 origin, glm::ivec4 frameArea) {
    const float k = s.scale;
    // Everything of one spectator lies within this box around them (signs reach highest).
    const glm::vec2 at = origin + glm::vec2(s.x, s.y);
    const glm::ivec4 box0(static_cast<int>(at.x - 24.f * k), static_cast<int>(at.y - 40.f * k),
                          static_cast<int>(at.x + 24.f * k) + 1, static_cast<int>(at.y + 42.f * k) + 1);
    const glm::ivec4 area(std::max(box0.x, frameArea.x), std::max(box0.y, frameArea.y), std::min(box0.z, frameArea.z),
                          std::min(box0.w, frameArea.w));
    auto fill = [&](const Sdf& shape, const Colour& colour) { sheet.fill(shape, colour, 1.f, area); };
    const float t = static_cast<float>(frame) / kFrames + s.phase;
    const float swing = std::sin(kTau * t);         // -1..1, one swing per cycle
    const float hop = std::abs(std::sin(kTau * t));  // two hops per cycle
    const glm::vec2 p = at - glm::vec2(0.f, hop * 4.f * k);
    const float bw = s.width;
    const glm::vec2 shoulderL = p + glm::vec2(-bw * 0.8f, 4.f * k);
    const glm::vec2 shoulderR = p + glm::vec2(bw * 0.8f, 4.f * k);

    auto arm = [&](glm::vec2 shoulder, glm::vec2 hand) {
        fill(segment(shoulder, hand, 2.6f * k), s.shirt);
        fill(circle(hand, 2.8f * k), s.skin);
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
            fill(segment(p + glm::vec2(0.f, 2.f * k), board, 1.6f * k), hex(0x5a3a1a));
            fill(box(board, {13.f * k, 7.5f * k}, 1.5f), s.sign);
            fill(box(board, {9.f * k, 2.f * k}, 1.f), shade(pal::red, 0.9f));
            break;
        }
        case Cheer::PhoneLight: {  // a phone's light swaying overhead
            const glm::vec2 hand = shoulderR + glm::vec2(2.f * k + 3.f * swing * k, -14.f * k);
            arm(shoulderR, hand);
            sheet.glow(circle(hand + glm::vec2(0.f, -2.f * k), 1.5f), withAlpha(pal::white, 0.9f), 5.f * k, area);
            break;
        }
        case Cheer::Bounce: break;  // on their feet, hopping
    }
    fill(box(p + glm::vec2(0.f, 19.f * k), {bw, 20.f * k}, 7.f * k), s.shirt);
    const glm::vec2 head = p + glm::vec2(0.f, -3.f * k);
    const float r = 5.5f * k;
    fill(circle(head, r), s.skin);
    fill(intersect(circle(head, r), box(head - glm::vec2(0.f, r), {r, r * 0.55f})), s.hair);
}

// The rows from the front (at the bottom of the frame) to the back, each a step smaller.
std::vector<Row> rowsOf(const Stand& stand) {
    std::vector<Row> rows(static_cast<std::size_t>(stand.rows));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float along = rows.size() > 1 ? static_cast<float>(i) / static_cast<float>(rows.size() - 1) : 0.f;
        Row& row = rows[i];
        row.scale = std::pow(stand.backScale, along);
        row.light = 1.f + (stand.backLight - 1.f) * along;
        row.top = i == 0 ? static_cast<float>(stand.frameH) - 48.f
                         : rows[i - 1].top - stand.pitch * 0.5f * (rows[i - 1].scale + row.scale);
    }
    return rows;
}

void crowdSheet(const std::filesystem::path& file, const Stand& stand, unsigned seed) {
    const int frameH = stand.frameH;
    Canvas c(kFrameW * kColumns, frameH * kRows);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const Colour shirts[] = {hex(0xd7262e), hex(0x1e6fe0), hex(0xffc531), hex(0x35c66a), hex(0xe8eef5),
                             hex(0x8a3ad0), hex(0xff8a2a), hex(0x2a2a34), hex(0x14a0a0), hex(0xf0f0f0)};
    const Colour skins[] = {hex(0xf0c8a0), hex(0xd9a070), hex(0xa86a40), hex(0x6a4028), hex(0xe8b48a)};
    const Colour seats = hex(0x222838);

    // The same spectators in every frame: drawn once as a list, then posed eight times.
    const std::vector<Row> rows = rowsOf(stand);
    std::vector<Spectator> people;
    for (int row = stand.rows - 1; row >= 0; --row) {  // back row first, the front row on top
        const Row& r = rows[static_cast<std::size_t>(row)];
        const float spacing = 23.f * r.scale;
        const int count = static_cast<int>(static_cast<float>(kFrameW) / spacing) + 2;
        for (int i = 0; i < count; ++i) {
            Spectator s;
            s.x = (static_cast<float>(i) + (row % 2 ? 0.5f : 0.f) + (u(rng) - 0.5f) * 0.4f) * spacing;
            s.y = r.top + (u(rng) - 0.5f) * 5.f * r.scale;
            s.scale = r.scale;
            s.width = 9.5f * r.scale * (0.85f + 0.3f * u(rng));
            s.phase = u(rng);
            const float pick = u(rng);
            s.cheer = pick < 0.28f   ? Cheer::ArmsUp
                      : pick < 0.42f ? Cheer::Wave
                      : pick < 0.56f ? Cheer::Clap
                      : pick < 0.63f ? Cheer::Sign
                      : pick < 0.69f ? Cheer::PhoneLight
                                     : Cheer::Bounce;
            s.shirt = shade(shirts[rng() % std::size(shirts)], r.light);
            s.skin = shade(skins[rng() % std::size(skins)], r.light);
            s.hair = shade(hex(rng() % 3 ? 0x2a1a10 : 0xc8a050), r.light);
            s.sign = shade(rng() % 2 ? pal::white : pal::gold, r.light);
            s.row = row;
            people.push_back(s);
        }
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        const glm::ivec2 corner((frame % kColumns) * kFrameW, (frame / kColumns) * frameH);
        const glm::vec2 origin(corner);
        const glm::ivec4 frameArea(corner.x, corner.y, corner.x + kFrameW, corner.y + frameH);
        const float halfW = kFrameW / 2.f;
        if (stand.backed) {
            // The stand from the back row's shoulders down: seat backs in the gaps between
            // spectators, darker towards the back like the rows in front of them.
            const Row& back = rows.back();
            const float top = back.top + 8.f * back.scale;
            const float h = static_cast<float>(frameH) - top;
            c.fill(box(origin + glm::vec2(halfW, top + h / 2.f), {halfW, h / 2.f}),
                   vertical(shade(seats, back.light * 0.8f), shade(seats, 0.9f), origin.y + top, origin.y + frameH), 1.f,
                   frameArea);
        }
        for (int row = stand.rows - 1; row >= 0; --row) {
            for (const Spectator& s : people)
                if (s.row == row) draw(c, s, frame, origin, frameArea);
            // The seat row's rail in front of the row.
            const Row& r = rows[static_cast<std::size_t>(row)];
            c.fill(box(origin + glm::vec2(halfW, r.top + 22.f * r.scale), {halfW, 2.5f * r.scale}), shade(seats, r.light),
                   1.f, frameArea);
        }
    }
    c.savePng(file);
}
}  // namespace

void makeCrowdSheets(const std::filesystem::path& out) {
    // 256 pixels a frame at the texel size the fight camera sees from the ring: 4.2 m of stand.
    const Stand stand{.frameH = 256, .rows = 9, .backScale = 0.5f, .backLight = 0.55f, .pitch = 31.f, .backed = true};
    crowdSheet(out / "arena_crowd_sheet_a.png", stand, 11);
    crowdSheet(out / "arena_crowd_sheet_b.png", stand, 23);
    crowdSheet(out / "arena_crowd_sheet_c.png", stand, 37);
    const Stand rail{.frameH = 80, .rows = 2, .backScale = 0.85f, .backLight = 0.85f, .pitch = 24.f, .backed = false};
    crowdSheet(out / "arena_crowd_rail.png", rail, 53);
}

}  // namespace spritegen
