/*
 * Turns UTF-8 into code points, breaks them into lines and, in layout(), emits two triangles for
 * each visible glyph; measure() stops after the lines. Both work in the shared codePoints_ and
 * lines_, which the next call overwrites. Advances come from glyph(), which rasterises on first
 * use, so measuring fills the atlas as well. Emitted UVs hold only until beginFrame() clears a
 * full atlas.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {
// Sizes are rounded to whole pixels, so 15.6 and 16.2 share the glyphs of size 16.
int pixelSizeOf(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 256); }
}  // namespace

TextLayout::TextLayout(Font regular, Font bold, int atlasSize)
    : regular_(std::move(regular)), bold_(std::move(bold)), atlas_(atlasSize) {
    glyphs_.reserve(512);
}

void TextLayout::beginFrame() {
    if (!atlasFull_) return;
    Log::info("text atlas full: starting it afresh");
    // Atlas and map are cleared together, since a Glyph left in the map would point at pixels
    // given to another one. It waits for the start of a frame because triangles laid out earlier
    // still use the old UVs.
    atlas_.clear();
    glyphs_.clear();
    atlasFull_ = false;
}

const TextLayout::Glyph& TextLayout::glyph(bool bold, int pixelSize, char32_t codePoint) {
    // The face is bit 62, the pixel size starts at bit 32 and the code point fills the low 32
    // bits, so different glyphs cannot share a key.
    const std::uint64_t key = (static_cast<std::uint64_t>(bold) << 62) | (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    const Font& font = bold ? bold_ : regular_;
    const float scale = font.scaleFor(static_cast<float>(pixelSize));
    Glyph g;
    g.index = font.glyphIndex(codePoint);
    g.advance = font.advance(g.index) * scale;
    const GlyphBox box = font.box(g.index, scale);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    // A glyph with an empty box takes no atlas room, but is still cached for its advance.
    if (w > 0 && h > 0) {
        const auto slot = atlas_.allocate(w, h);
        if (!slot) {
            // Left out of the map, so that it is tried again once the atlas has been cleared. The
            // next glyph that does not fit overwrites scratch_, so callers must be done with the
            // reference before they call glyph() again.
            atlasFull_ = true;
            scratch_ = g;
            return scratch_;
        }
        const int stride = atlas_.size();
        font.rasterize(g.index, scale, atlas_.pixels() + slot->y * stride + slot->x, w, h, stride);
        const float inv = 1.f / static_cast<float>(atlas_.size());
        g.x0 = box.x0;
        g.y0 = box.y0;
        g.width = w;
        g.height = h;
        g.uvMin = glm::vec2(static_cast<float>(slot->x), static_cast<float>(slot->y)) * inv;
        g.uvMax = glm::vec2(static_cast<float>(slot->x + w), static_cast<float>(slot->y + h)) * inv;
    }
    return glyphs_.emplace(key, g).first->second;
}

// Adds kerning just as the pen in layout() does, so lines are aligned by the width they are drawn
// with. breakLines() sums bare advances to choose the break.
float TextLayout::width(bool bold, int pixelSize, std::size_t begin, std::size_t end) {
    const Font& font = bold ? bold_ : regular_;
    const float scale = font.scaleFor(static_cast<float>(pixelSize));
    float w = 0.f;
    int previous = -1;
    for (std::size_t i = begin; i < end; ++i) {
        const Glyph& g = glyph(bold, pixelSize, codePoints_[i]);
        if (previous >= 0) w += font.kerning(previous, g.index) * scale;
        w += g.advance;
        previous = g.index;
    }
    return w;
}

void TextLayout::breakLines(bool bold, int pixelSize, float maxWidth) {
    lines_.clear();
    const std::size_t n = codePoints_.size();
    const bool wraps = maxWidth > 0.f;
    std::size_t start = 0;
    for (;;) {
        // next = n + 1 means the text is used up. A '\n' at the very end gives next = n instead,
        // which adds one more, empty line; empty text also gives one line.
        std::size_t i = start, end = n, next = n + 1;
        std::size_t lastSpace = n;
        float w = 0.f;
        for (; i < n; ++i) {
            const char32_t c = codePoints_[i];
            if (c == U'\n') break;
            if (c == U' ') lastSpace = i;
            const float advance = glyph(bold, pixelSize, c).advance;
            // Spaces may run past the edge, and the first character of a line is taken however
            // narrow maxWidth is, so each pass moves forward.
            if (wraps && c != U' ' && i > start && w + advance > maxWidth) break;
            w += advance;
        }
        if (i < n && codePoints_[i] == U'\n') {
            end = i;
            next = i + 1;
        } else if (i < n) {  // wrapped
            // With advances of 10 and maxWidth 35, "ab cd" stops at i = 3; lastSpace = 2 ends the
            // line after "ab" and 'c' starts the next. "abcd" also stops at 3 but has no space, so
            // it is cut there and 'd' starts the next line.
            if (lastSpace < n && lastSpace > start) {
                end = lastSpace;
                next = lastSpace + 1;
            } else {
                end = i;
                next = i;
            }
        }
        // Trailing spaces go before the line is measured, or they would shift centred and
        // end-aligned text.
        std::size_t trimmed = end;
        while (trimmed > start && codePoints_[trimmed - 1] == U' ') --trimmed;
        lines_.push_back({start, trimmed, width(bold, pixelSize, start, trimmed)});
        if (next > n) break;
        start = next;
        // Spaces that caused a wrap do not start the next line.
        if (end != i || codePoints_[end] != U'\n')
            while (start < n && codePoints_[start] == U' ') ++start;
    }
}

TextBlock TextLayout::layout(const UiDrawCommand& text, std::vector<UiVertex>& out) {
    codePoints_.clear();
    for (std::size_t i = 0; i < text.text.size();) codePoints_.push_back(nextCodePoint(text.text, i));

    const int pixelSize = pixelSizeOf(text.fontSize);
    const Font& font = text.bold ? bold_ : regular_;
    const float scale = font.scaleFor(static_cast<float>(pixelSize));
    const float ascent = font.ascent() * scale;
    const float lineHeight = (font.ascent() - font.descent() + font.lineGap()) * scale;
    const glm::vec2 rectSize = text.rectMax - text.rectMin;
    breakLines(text.bold, pixelSize, rectSize.x);

    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    float top = text.rectMin.y;
    if (text.alignY == TextAlign::Centre) top += (rectSize.y - blockHeight) * 0.5f;
    else if (text.alignY == TextAlign::End) top += rectSize.y - blockHeight;

    TextBlock block;
    block.lineCount = static_cast<int>(lines_.size());
    block.min = glm::vec2(text.rectMax.x, top);
    block.max = glm::vec2(text.rectMin.x, top + blockHeight);
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        float x = text.rectMin.x;
        if (text.alignX == TextAlign::Centre) x += (rectSize.x - line.width) * 0.5f;
        else if (text.alignX == TextAlign::End) x += rectSize.x - line.width;
        block.min.x = std::min(block.min.x, x);
        block.max.x = std::max(block.max.x, x + line.width);
        const float baseline = std::round(top + ascent + lineHeight * static_cast<float>(l));
        int previous = -1;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = glyph(text.bold, pixelSize, codePoints_[i]);
            if (previous >= 0) x += font.kerning(previous, g.index) * scale;
            previous = g.index;
            if (g.width > 0) {
                // Pen and baseline are rounded so that the glyph's texels fall on whole pixels. x
                // itself keeps its fraction, so rounding errors do not add up along the line.
                const float x0 = std::round(x) + static_cast<float>(g.x0);
                const float y0 = baseline + static_cast<float>(g.y0);
                const float x1 = x0 + static_cast<float>(g.width), y1 = y0 + static_cast<float>(g.height);
                const UiVertex a{{x0, y0}, g.uvMin, text.color}, b{{x1, y0}, {g.uvMax.x, g.uvMin.y}, text.color},
                    c{{x1, y1}, g.uvMax, text.color}, d{{x0, y1}, {g.uvMin.x, g.uvMax.y}, text.color};
                out.insert(out.end(), {a, b, c, a, c, d});
            }
            x += g.advance;
        }
    }
    if (block.min.x > block.max.x) block.min.x = block.max.x = text.rectMin.x;
    return block;
}

glm::vec2 TextLayout::measure(std::string_view text, float fontSize, bool bold, float maxWidth) {
    codePoints_.clear();
    for (std::size_t i = 0; i < text.size();) codePoints_.push_back(nextCodePoint(text, i));
    const int pixelSize = pixelSizeOf(fontSize);
    breakLines(bold, pixelSize, maxWidth);
    const Font& font = bold ? bold_ : regular_;
    const float scale = font.scaleFor(static_cast<float>(pixelSize));
    float w = 0.f;
    // There is at least one line, so empty text measures 0 wide and one line high.
    for (const Line& line : lines_) w = std::max(w, line.width);
    return {w, (font.ascent() - font.descent() + font.lineGap()) * scale * static_cast<float>(lines_.size())};
}

}  // namespace engine
