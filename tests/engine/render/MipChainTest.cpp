/*
 * Feeds small hand-made RGBA images through one halving step and compares size and bytes with
 * results worked out by hand, first with equal channels, then with differing ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/MipChain.h"

namespace {

// An image whose texel (x, y) has every channel equal to values[y * width + x].
engine::Image grey(int width, int height, std::vector<std::uint8_t> values) {
    engine::Image image{width, height, {}};
    // Alpha gets the value too, so comparing the pixels also checks how alpha is averaged.
    for (std::uint8_t v : values) image.pixels.insert(image.pixels.end(), {v, v, v, v});
    return image;
}

struct HalveCase {
    const char* what;
    engine::Image input;
    engine::Image expected;
};

TEST(MipChain, EachTexelIsTheRoundedAverageOfTheTwoByTwoAboveIt) {
    const HalveCase cases[] = {
        {"2x2: (10+20+30+41+2)/4", grey(2, 2, {10, 20, 30, 41}), grey(1, 1, {25})},
        {"4x2: each block on its own", grey(4, 2, {0, 0, 200, 200, 0, 0, 200, 200}), grey(2, 1, {0, 200})},
        {"2x4: rows kept apart", grey(2, 4, {8, 8, 8, 8, 100, 100, 100, 100}), grey(1, 2, {8, 100})},
        {"3x1: a side of one reads its row twice, the odd column is left out", grey(3, 1, {10, 30, 255}),
         grey(1, 1, {20})},
        {"1x1 stays", grey(1, 1, {77}), grey(1, 1, {77})},
    };
    for (const HalveCase& c : cases) {
        const engine::Image out = engine::MipChain::halve(c.input);
        // Size is checked apart from the pixels, since a 2x1 and a 1x2 result can hold the same
        // bytes.
        EXPECT_EQ(out.width, c.expected.width) << c.what;
        EXPECT_EQ(out.height, c.expected.height) << c.what;
        EXPECT_EQ(out.pixels, c.expected.pixels) << c.what;
    }
}

TEST(MipChain, ChannelsAreAveragedSeparately) {
    engine::Image image{2, 1, {255, 0, 0, 255, 0, 0, 255, 0}};
    const engine::Image out = engine::MipChain::halve(image);
    // Red is 255 and 0, read twice for the single row: (255+0+255+0+2)/4 = 128, where truncating
    // would give 127.
    EXPECT_EQ(out.pixels, (std::vector<std::uint8_t>{128, 0, 128, 128}));
}

}  // namespace
