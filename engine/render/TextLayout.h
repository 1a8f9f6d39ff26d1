#pragma once
// Lays out UI text as textured triangles: UTF-8 in, lines wrapped at the rectangle's width (at
// spaces, or inside a word longer than a line) and at '\n', each line and the block aligned.
// Glyphs are drawn into the atlas the first time a face and pixel size need them.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiDrawList.h"

namespace engine {

struct TextBlock {
    int lineCount = 0;
    glm::vec2 min{0.f};  // the lines' boxes, after alignment
    glm::vec2 max{0.f};
};

class TextLayout {
public:
    TextLayout(Font regular, Font bold, int atlasSize = 1024);

    // Appends the glyph triangles of a text command to `out` (UV into the atlas).
    TextBlock layout(const UiDrawCommand& text, std::vector<UiVertex>& out);
    // Width and height of the text wrapped at maxWidth (0 = no wrapping), without drawing.
    glm::vec2 measure(std::string_view text, float fontSize, bool bold, float maxWidth);

    // Once a frame, before layout: an atlas that filled up during the last frame starts afresh.
    void beginFrame();
    GlyphAtlas& atlas() { return atlas_; }

private:
    struct Glyph {
        int index = 0;
        float advance = 0.f;
        int x0 = 0, y0 = 0, width = 0, height = 0;  // drawn box from the pen, pixels
        glm::vec2 uvMin{0.f}, uvMax{0.f};
    };
    struct Line {
        std::size_t begin, end;
        float width;
    };

    const Glyph& glyph(bool bold, int pixelSize, char32_t codePoint);
    float width(bool bold, int pixelSize, std::size_t begin, std::size_t end);
    void breakLines(bool bold, int pixelSize, float maxWidth);

    Font regular_;
    Font bold_;
    GlyphAtlas atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Glyph scratch_;  // a glyph that did not fit in a full atlas: advances, but is not drawn
    bool atlasFull_ = false;
    std::vector<char32_t> codePoints_;
    std::vector<Line> lines_;
};

}  // namespace engine
