// Billboards are drawn only over the share of their frame that has visible texels: the share
// must hold every visible texel of that frame, and leave out the empty rows a frame of its own
// has, even where another frame of the sheet reaches higher.
#include "engine/render/VisibleShare.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

// Texel rows and columns of `frame` (in texture coordinates) that the share draws.
struct TexelBox {
    float left, top, right, bottom;
};
TexelBox drawnTexels(const engine::Image& image, const glm::vec4& frame, const glm::vec4& share) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    return {(frame.x + frame.z * share.x) * w, (frame.y + frame.w * share.y) * h, (frame.x + frame.z * share.z) * w,
            (frame.y + frame.w * share.w) * h};
}

// Texels inside `box` that are not fully opaque.
int texelsNotOpaque(const engine::Image& image, const TexelBox& box) {
    int found = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(std::ceil(box.bottom)); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(std::ceil(box.right)); ++x)
            found += image.at(x, y).a != 255;
    return found;
}

// Visible texels of the frame that the share leaves out.
int visibleTexelsLeftOut(const engine::Image& image, const glm::vec4& frame, const TexelBox& box) {
    const int x0 = static_cast<int>(frame.x * static_cast<float>(image.width));
    const int y0 = static_cast<int>(frame.y * static_cast<float>(image.height));
    const int x1 = static_cast<int>((frame.x + frame.z) * static_cast<float>(image.width));
    const int y1 = static_cast<int>((frame.y + frame.w) * static_cast<float>(image.height));
    int missed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.at(x, y).a != 0 && !(x >= box.left && x + 1 <= box.right && y >= box.top && y + 1 <= box.bottom))
                ++missed;
    return missed;
}

}  // namespace

TEST(VisibleShare, EachFrameOfASheetIsCutToItsOwnVisibleTexels) {
    // Two frames side by side: the left one's figure reaches row 2, the right one's only row 20.
    engine::Image sheet{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 0)};
    const auto paint = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sheet.pixels[(static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4 + 3] = 200;
    };
    paint(5, 2, 27, 32);
    paint(32, 20, 64, 32);
    const engine::VisibleShare visible(sheet);
    struct Case {
        const char* what;
        glm::vec4 frame;
        float highestDrawnRow;  // the share may start at most a block and the filter's margin above the figure
    };
    const Case cases[] = {
        {"left frame", {0.f, 0.f, 0.5f, 1.f}, 0.f},
        {"right frame: not the left one's empty band", {0.5f, 0.f, 0.5f, 1.f}, 20.f - engine::VisibleShare::kBlock - 2.f},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec4> share = visible.of(c.frame);
        ASSERT_TRUE(share) << c.what;
        const TexelBox box = drawnTexels(sheet, c.frame, *share);
        EXPECT_EQ(visibleTexelsLeftOut(sheet, c.frame, box), 0) << c.what;
        EXPECT_GE(box.top, c.highestDrawnRow) << c.what;
    }
    EXPECT_FALSE(visible.of({0.5f, 0.f, 0.5f, 0.25f})) << "a frame over empty rows only";
    // Alpha 200 is not opaque: nothing of the sheet is drawn solid.
    for (const Case& c : cases) EXPECT_EQ(visible.solidFrom(c.frame, *visible.of(c.frame)), visible.of(c.frame)->w) << c.what;
    EXPECT_EQ(visible.of({0.5f, 0.f, -0.5f, 1.f}), glm::vec4(0, 0, 1, 1)) << "a mirrored frame is left whole";
}

TEST(VisibleShare, TheStandSheetsLoseNoVisibleTexelInAnyFrame) {
    // The stands' sheets hold eight frames, two across and four down.
    for (const char* name : {"arena_crowd_sheet_a", "arena_crowd_sheet_b", "arena_crowd_sheet_c"}) {
        const engine::Image sheet = engine::loadImage(std::string(KA_ASSET_DIR) + "/sprites/" + name + ".png");
        const engine::VisibleShare visible(sheet);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 2; ++column) {
                const glm::vec4 frame(0.5f * static_cast<float>(column), 0.25f * static_cast<float>(row), 0.5f, 0.25f);
                const std::optional<glm::vec4> share = visible.of(frame);
                ASSERT_TRUE(share) << name << " frame " << row * 2 + column;
                EXPECT_EQ(visibleTexelsLeftOut(sheet, frame, drawnTexels(sheet, frame, *share)), 0)
                    << name << " frame " << row * 2 + column;
                // Every frame leaves the empty band above its heads out, whatever the frame above it holds.
                EXPECT_GT(share->y, 0.f) << name << " frame " << row * 2 + column;
                // Below the heads the stand is drawn solid, and what is drawn solid is opaque.
                const float solidFrom = visible.solidFrom(frame, *share);
                EXPECT_LT(solidFrom, 0.5f) << name << " frame " << row * 2 + column;
                const glm::vec4 solid(share->x, solidFrom, share->z, share->w);
                EXPECT_EQ(texelsNotOpaque(sheet, drawnTexels(sheet, frame, solid)), 0) << name << " frame " << row * 2 + column;
            }
    }
}
