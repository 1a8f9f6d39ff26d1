/*
 * Follows text from raw bytes to drawn quads: UTF-8 decoding, then wrapping, alignment, bold
 * widths and the glyph atlas, and finally fonts that fail to load. The layout tests share a
 * fixture that builds a draw command, has it laid out into a vertex list, and reduces that list to
 * a bounding box to hold against the command's rectangle. Positions are checked with some slack,
 * since the exact edges depend on the shapes of the glyphs. A test that lays out several texts
 * clears the list in between, so that each box covers one text.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderError.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace {

// Both fonts must be installed at these paths, because the fixture loads them for each of its
// tests.
const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // A malformed sequence gives up one byte at a time and decoding resumes at the next: in E2 28
    // A1 the E2 becomes U+FFFD, 28 is read as '(' and the stray A1 becomes a second U+FFFD.
    const Case cases[] = {
        {"Ko!", U"Ko!"},
        {"\xC3\xA9t\xC3\xA9", U"été"},
        {"\xE2\x82\xAC", U"€"},
        {"\xF0\x9F\xA5\x8A", U"\U0001F94A"},
        {"a\xFFz", U"a\uFFFDz"},                 // invalid lead byte
        {"\xC3", U"\uFFFD"},                     // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},       // bad continuation
    };
    for (const Case& c : cases) {
        std::u32string out;
        // The loop has no step of its own: nextCodePoint moves i forward, on malformed bytes too,
        // or this would never end.
        for (std::size_t i = 0; i < c.text.size();) out += engine::nextCodePoint(c.text, i);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

class TextLayoutTest : public ::testing::Test {
protected:
    engine::UiDrawCommand text(std::string s, glm::vec2 min, glm::vec2 max, engine::TextAlign x = engine::TextAlign::Start,
                               engine::TextAlign y = engine::TextAlign::Start) {
        engine::UiDrawCommand c;
        c.kind = engine::UiDrawCommand::Kind::Text;
        c.text = std::move(s);
        c.rectMin = min;
        c.rectMax = max;
        c.fontSize = 20.f;
        c.alignX = x;
        c.alignY = y;
        return c;
    }
    static glm::vec2 minOf(const std::vector<engine::UiVertex>& v) {
        // Starts beyond any real position so that the first vertex replaces it; an empty list
        // gives the start value back.
        glm::vec2 m(1e9f);
        for (const auto& p : v) m = glm::min(m, p.position);
        return m;
    }
    static glm::vec2 maxOf(const std::vector<engine::UiVertex>& v) {
        glm::vec2 m(-1e9f);
        for (const auto& p : v) m = glm::max(m, p.position);
        return m;
    }
    engine::TextLayout layout{engine::Font(kRegular), engine::Font(kBold), 256};
    std::vector<engine::UiVertex> out;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const auto block = layout.layout(text("one two three four five six", {10, 10}, {110, 400}), out);
    EXPECT_GE(block.lineCount, 3);
    EXPECT_LE(maxOf(out).x, 110.f + 1.f);
    EXPECT_GE(minOf(out).x, 10.f - 1.f);
    // Spaces draw nothing: six glyph quads per word letter only.
    EXPECT_EQ(out.size(), std::string("onetwothreefourfivesix").size() * 6);
    // With 0 as the last argument the sentence comes out wider than the rectangle's 100, so the
    // lines above really had to be broken.
    const auto single = layout.measure("one two three four five six", 20.f, false, 0.f);
    EXPECT_GT(single.x, 100.f);
    // The empty line between the two newlines counts at full height: a, b, nothing and c make 4
    // lines.
    EXPECT_EQ(layout.measure("a\nb\n\nc", 20.f, false, 0.f).y, 4.f * layout.measure("a", 20.f, false, 0.f).y);
}

TEST_F(TextLayoutTest, AWordLongerThanALineBreaksInside) {
    // With no space to break at, the word can only stay within 60 by being split between letters.
    const auto block = layout.layout(text("Knockoutknockoutknockout", {0, 0}, {60, 300}), out);
    EXPECT_GE(block.lineCount, 3);
    EXPECT_LE(maxOf(out).x, 61.f);
}

TEST_F(TextLayoutTest, AlignsInsideTheRectangle) {
    using engine::TextAlign;
    const glm::vec2 min(100, 100), max(500, 300);
    struct Case {
        TextAlign x, y;
        glm::vec2 expectedCentre;  // of the drawn glyphs, roughly
    };
    const Case cases[] = {
        {TextAlign::Start, TextAlign::Start, {100, 100}},
        {TextAlign::Centre, TextAlign::Centre, {300, 200}},
        {TextAlign::End, TextAlign::End, {500, 300}},
    };
    for (const Case& c : cases) {
        out.clear();
        const auto block = layout.layout(text("ROUND 1", min, max, c.x, c.y), out);
        const glm::vec2 lo = minOf(out), hi = maxOf(out);
        EXPECT_GE(lo.x, min.x - 1.f);
        EXPECT_LE(hi.x, max.x + 1.f);
        EXPECT_GE(lo.y, min.y - 1.f);
        EXPECT_LE(hi.y, max.y + 1.f);
        const glm::vec2 size = hi - lo;
        if (c.x == TextAlign::Start) {
            EXPECT_NEAR(lo.x, min.x, 3.f);
        }
        if (c.x == TextAlign::Centre) {
            EXPECT_NEAR((lo.x + hi.x) * 0.5f, 300.f, 3.f);
        }
        if (c.x == TextAlign::End) {
            EXPECT_NEAR(hi.x, max.x, 3.f);
        }
        if (c.y == TextAlign::Start) {
            // The box holds only the drawn glyphs, while a line has room above and below them, so
            // the vertical checks allow half the glyphs' height: 8 for glyphs 16 high.
            EXPECT_NEAR(lo.y, min.y, size.y * 0.5f);
        }
        if (c.y == TextAlign::Centre) {
            EXPECT_NEAR((lo.y + hi.y) * 0.5f, 200.f, size.y * 0.5f);
        }
        if (c.y == TextAlign::End) {
            EXPECT_NEAR(hi.y, max.y, size.y * 0.5f);
        }
        EXPECT_EQ(block.lineCount, 1);
    }
}

TEST_F(TextLayoutTest, BoldIsWiderAndGlyphsLandInTheAtlas) {
    const auto regular = layout.measure("KNOCKOUT", 30.f, false, 0.f);
    const auto bold = layout.measure("KNOCKOUT", 30.f, true, 0.f);
    EXPECT_GT(bold.x, regular.x);
    layout.layout(text("Ä", {0, 0}, {100, 100}), out);
    // One letter makes one quad of 6 vertices, although it takes two bytes in UTF-8. The test
    // stops here otherwise, as vertices 0 and 2 are read below.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_TRUE(layout.atlas().dirty());
    // The quad's texels in the atlas hold coverage.
    const glm::vec2 uv = (out[0].uv + out[2].uv) * 0.5f;
    const int size = layout.atlas().size();
    int covered = 0;
    // Looks at 7 by 7 texels around the middle of the quad, since the middle itself may fall in
    // the hole of the letter.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            covered += layout.atlas().pixels()[(static_cast<int>(uv.y * size) + dy) * size + static_cast<int>(uv.x * size) + dx] > 0;
    EXPECT_GT(covered, 0);
}

TEST_F(TextLayoutTest, AFullAtlasStartsAfreshNextFrame) {
    engine::TextLayout tiny{engine::Font(kRegular), engine::Font(kBold), 64};
    std::string many;
    for (char c = 'A'; c <= 'Z'; ++c) many += c;
    auto big = text(many, {0, 0}, {2000, 2000});
    big.fontSize = 40.f;
    tiny.layout(big, out);
    // A letter without room in the 64 texel atlas gets no quad, so fewer than 26 * 6 = 156
    // vertices come out.
    EXPECT_LT(out.size(), many.size() * 6);  // some letters did not fit
    tiny.beginFrame();
    out.clear();
    tiny.layout(text("A", {0, 0}, {100, 100}), out);
    EXPECT_EQ(out.size(), 6u);
}

TEST(Font, AMissingOrBrokenFileIsNamed) {
    try {
        engine::Font font("/nonexistent/NoSuch.ttf");
        // Reached only if the constructor did not throw.
        FAIL();
    } catch (const engine::RenderError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/NoSuch.ttf"), std::string::npos);
    }
    // This file exists but holds no font, so the failure comes from its contents and not from
    // opening it.
    EXPECT_THROW(engine::Font(KA_SOURCE_DIR "/CMakeLists.txt"), engine::RenderError);
}

}  // namespace
