// The portraits of the two rosters: a bust of each fighter in its own colours, on a
// background in the roster's tone (warm for the superheroes, cool for the robots).
#include <cmath>
#include <string>

#include "tools/spritegen/Palette.h"
#include "tools/spritegen/Recipes.h"

namespace spritegen {

namespace {
namespace pal = palette;

// Draws one 256 by 256 PNG for each row of the table in makePortraits. A Look holds what differs
// between fighters, and portrait paints it back to front: card, light rays, shoulders, neck,
// emblem, head, border. The two enums choose the shapes, while the Look supplies most of the
// colours. Positions are canvas pixels with y growing downwards, so the order of the calls decides
// what covers what.
enum class Head { Masked, Helmeted, Cowled, SquareBot, RoundBot, CrestBot };
enum class Emblem { Star, Bolt, Crescent, Plate, Core, Chevron };

// The rows in makePortraits fill this by position. Five colours stand side by side, so reordering
// the fields would still compile but recolour every fighter.
struct Look {
    const char* file;
    Colour background;
    Colour suit;
    Colour accent;
    Colour skin;   // the face (or the robot's faceplate)
    Colour eyes;
    Head head;
    Emblem emblem;
    // Measured from the centre line at x = 128, so 116 spans x 12 to 244. Above 128 the shoulders
    // would run off the canvas.
    float build;   // shoulder half-width in pixels
};

// Every shape is an offset from `at`, so an emblem can be moved without touching its drawing.
void emblem(Canvas& c, Emblem e, glm::vec2 at, Colour colour) {
    switch (e) {
        case Emblem::Star: c.fill(star(at, 22.f, 9.f, 5), colour); break;
        case Emblem::Bolt:
            c.fill(polygon({at + glm::vec2(6, -24), at + glm::vec2(-14, 4), at + glm::vec2(-2, 4), at + glm::vec2(-8, 26),
                            at + glm::vec2(14, -4), at + glm::vec2(2, -4)}),
                   colour);
            break;
        // The cutting circle sits about 10.8 pixels off centre, and 10.8 + 17 exceeds the radius
        // of 20, so it breaks through the rim at the upper right. With a shift under 3 pixels the
        // result would be a closed ring.
        case Emblem::Crescent: c.fill(subtract(circle(at, 20.f), circle(at + glm::vec2(9, -6), 17.f)), colour); break;
        case Emblem::Plate:
            c.fill(box(at, {30, 18}, 5), colour);
            for (float dx : {-20.f, 20.f}) c.fill(circle(at + glm::vec2(dx, 0), 4.f), shade(colour, 0.5f));
            break;
        case Emblem::Core:
            // The glow goes down first, so the solid disc covers its middle and only the halo
            // shows.
            c.glow(circle(at, 12.f), withAlpha(colour, 0.8f), 14.f);
            c.fill(circle(at, 14.f), colour);
            c.fill(circle(at, 7.f), pal::white);
            break;
        case Emblem::Chevron:
            c.fill(unite(segment(at + glm::vec2(-24, -10), at + glm::vec2(0, 8), 6.f),
                         segment(at + glm::vec2(24, -10), at + glm::vec2(0, 8), 6.f)),
                   colour);
            break;
    }
}

// Only some shapes follow `h`; eyes, mouths and visors have fixed pixel positions. Moving a head
// therefore means changing both.
void head(Canvas& c, const Look& l) {
    const glm::vec2 h(128.f, 104.f);
    switch (l.head) {
        case Head::Masked:
            c.fill(circle(h, 46.f), l.skin);
            // Spiky hair above the brow.
            c.fill(polygon({{80, 96}, {86, 60}, {100, 72}, {108, 44}, {124, 64}, {138, 40}, {150, 64}, {166, 52}, {170, 78},
                            {176, 96}, {150, 76}, {110, 76}}),
                   hex(0x4a2a18));
            c.fill(box({128, 106}, {50, 12}, 10), hex(0x14141c));
            for (float dx : {-20.f, 20.f}) c.fill(box({128 + dx, 106}, {11, 5}, 4), pal::white);
            c.fill(segment({114, 134}, {142, 134}, 2.5f), shade(l.skin, 0.6f));
            break;
        case Head::Helmeted:
            c.fill(circle(h + glm::vec2(0, 6), 44.f), l.skin);
            // The box spans y 44 to 120, so the helmet stops at 120 and the lower face painted
            // before it stays visible.
            c.fill(intersect(circle(h, 50.f), box({128, 82}, {60, 38})), l.suit);
            // Fins at the sides of the helmet.
            for (float s : {-1.f, 1.f})
                c.fill(polygon({{128 + s * 44, 70}, {128 + s * 70, 36}, {128 + s * 56, 96}}), l.accent);
            c.fill(box({128, 104}, {44, 9}, 6), l.eyes);
            c.fill(segment({116, 136}, {140, 136}, 2.5f), shade(l.skin, 0.6f));
            break;
        case Head::Cowled:
            c.fill(circle(h + glm::vec2(0, 8), 44.f), l.skin);
            // The ears join the cowl before the box is cut out. That cut starts at y 118 and runs
            // past the cowl's lower edge at 154, which leaves the mouth and jaw open.
            c.fill(subtract(unite(circle(h, 50.f), unite(polygon({{84, 80}, {92, 26}, {110, 66}}),
                                                             polygon({{172, 80}, {164, 26}, {146, 66}}))),
                            box({128, 140}, {34, 22}, 12)),
                   l.suit);
            for (float dx : {-18.f, 18.f}) {
                c.glow(box({128 + dx, 102}, {10, 4}, 3), withAlpha(l.eyes, 0.7f), 8.f);
                c.fill(box({128 + dx, 102}, {10, 4}, 3), l.eyes);
            }
            c.fill(segment({118, 140}, {138, 140}, 2.5f), shade(l.skin, 0.6f));
            break;
        case Head::SquareBot:
            // The gradient runs from 56 to 152, the top and bottom of the box (104 minus and plus
            // 48).
            c.fill(box(h, {54, 48}, 10), vertical(shade(l.suit, 1.3f), shade(l.suit, 0.7f), 56, 152));
            c.fill(box({128, 100}, {46, 11}, 4), hex(0x160606));
            c.glow(box({128, 100}, {40, 5}, 3), withAlpha(l.eyes, 0.8f), 10.f);
            c.fill(box({128, 100}, {40, 5}, 3), l.eyes);
            c.fill(box({128, 134}, {26, 8}, 2), shade(l.suit, 0.5f));
            for (float dx : {-18.f, -6.f, 6.f, 18.f}) c.fill(box({128 + dx, 134}, {2, 6}), l.accent);
            for (float s : {-1.f, 1.f}) c.fill(box({128 + s * 58, 104}, {6, 18}, 3), l.accent);
            break;
        case Head::RoundBot:
            // The antenna starts at y 58, just inside the head whose top is at 56, so the head
            // painted later hides its foot.
            c.fill(segment({128, 58}, {128, 30}, 3.f), shade(l.suit, 0.7f));
            c.glow(circle({128, 26}, 7.f), withAlpha(l.eyes, 0.8f), 10.f);
            c.fill(circle({128, 26}, 8.f), l.eyes);
            c.fill(circle(h, 48.f), radial(shade(l.suit, 1.2f), shade(l.suit, 0.75f), h - glm::vec2(14, 16), 70.f));
            c.fill(box({128, 104}, {34, 16}, 16), hex(0x0a1a24));
            for (float dx : {-14.f, 14.f}) {
                c.glow(circle({128 + dx, 104}, 7.f), withAlpha(l.eyes, 0.8f), 8.f);
                c.fill(circle({128 + dx, 104}, 7.f), l.eyes);
            }
            break;
        case Head::CrestBot:
            c.fill(box(h + glm::vec2(0, 4), {46, 46}, 18), vertical(shade(l.suit, 1.25f), shade(l.suit, 0.7f), 60, 150));
            c.fill(polygon({{118, 60}, {128, 24}, {138, 60}}), l.accent);
            // This bar and the upright one below share a colour and overlap, so they read as one
            // T-shaped visor.
            c.fill(box({128, 100}, {38, 7}, 3), l.eyes);
            c.fill(box({128, 116}, {7, 20}, 3), l.eyes);
            c.fill(box({128, 146}, {30, 5}, 2), shade(l.suit, 0.5f));
            break;
    }
}

void portrait(const std::filesystem::path& out, const Look& l) {
    Canvas c(256, 256);
    const glm::vec2 m = c.centre();
    c.fill(box(m, {128, 128}, 28.f), radial(shade(l.background, 1.35f), shade(l.background, 0.55f), {128, 90}, 190.f));
    // Light rays behind the bust.
    for (int i = 0; i < 12; ++i) {
        // 0.5236 radians is 30 degrees, so twelve rays go once round. Each is 0.18 radians wide,
        // about 47 pixels at its far end.
        const float a = static_cast<float>(i) * 0.5236f;
        // Cutting each ray to the card's outline keeps it out of the rounded corners. The length
        // of 260 reaches beyond the farthest corner, about 202 pixels from the rays' origin.
        c.fill(intersect(box(m, {128, 128}, 28.f),
                         polygon({{128, 100}, {128 + 260 * std::cos(a - 0.09f), 100 + 260 * std::sin(a - 0.09f)},
                                  {128 + 260 * std::cos(a + 0.09f), 100 + 260 * std::sin(a + 0.09f)}})),
               withAlpha(pal::white, 0.06f));
    }
    // Shoulders and chest, then the neck and the head.
    const float b = l.build;
    // The box reaches down to y 306, past the canvas edge at 256, so only its upper corners show,
    // as rounded shoulders.
    c.fill(box({128, 236}, {b, 70}, 40), vertical(shade(l.suit, 1.2f), shade(l.suit, 0.65f), 166, 256));
    c.fill(box({128, 236}, {b - 26, 70}, 30), withAlpha(shade(l.suit, 1.35f), 0.25f));
    // Only the masked head has a bare neck; the others wear the suit colour. It overlaps the
    // chest, and the head drawn later covers its top.
    c.fill(box({128, 160}, {18, 16}, 6), shade(l.head == Head::Masked ? l.skin : l.suit, 0.8f));
    emblem(c, l.emblem, {128, 206}, l.accent);
    head(c, l);
    // Subtracting the smaller card leaves a 4 pixel rim, drawn last so that it also darkens the
    // bust where they meet.
    c.fill(subtract(box(m, {128, 128}, 28.f), box(m, {124, 124}, 25.f)), withAlpha(pal::ink, 0.5f));
    c.savePng(out / (std::string(l.file) + ".png"));
}
}  // namespace

void makePortraits(const std::filesystem::path& out) {
    const Colour warm = hex(0x7a2a18), cool = hex(0x143a5a);
    const Look looks[] = {
        {"ui_portrait_crimson", warm, hex(0xd7262e), pal::gold, hex(0xe8b48a), pal::white, Head::Masked, Emblem::Star, 96},
        {"ui_portrait_volt", hex(0x2a3a7a), hex(0x1e6fe0), hex(0xffe14a), hex(0xc98b5e), hex(0xbff6ff), Head::Helmeted,
         Emblem::Bolt, 86},
        {"ui_portrait_shade", hex(0x2a1a3a), hex(0x3b2a5a), hex(0x6cff8a), hex(0xf0c8a0), hex(0x6cff8a), Head::Cowled,
         Emblem::Crescent, 104},
        {"ui_portrait_titan", cool, hex(0x5b6473), hex(0xff7a1a), hex(0x5b6473), hex(0xff3030), Head::SquareBot,
         Emblem::Plate, 116},
        {"ui_portrait_spark", hex(0x0f4a5a), hex(0xe8eef5), hex(0x27d3ff), hex(0xe8eef5), hex(0x27d3ff), Head::RoundBot,
         Emblem::Core, 82},
        {"ui_portrait_ironclad", hex(0x2a3a1a), hex(0x5f7a3a), hex(0xffd23a), hex(0x5f7a3a), hex(0xffd23a),
         Head::CrestBot, Emblem::Chevron, 100},
    };
    for (const Look& l : looks) portrait(out, l);
}

}  // namespace spritegen
