#pragma once
// A TrueType font file read through stb_truetype.
#include <filesystem>
#include <memory>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

struct GlyphBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen on the baseline, y down
};

class Font {
public:
    // Throws RenderError naming the file when it is missing or not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;

    // Scale from font units to pixels for a font size in pixels (ascender to descender).
    float scaleFor(float pixelSize) const;
    float ascent() const { return static_cast<float>(ascent_); }  // font units
    float descent() const { return static_cast<float>(descent_); }
    float lineGap() const { return static_cast<float>(lineGap_); }

    int glyphIndex(char32_t codePoint) const;
    float advance(int glyph) const;  // font units
    float kerning(int first, int second) const;
    GlyphBox box(int glyph, float scale) const;
    // Draws the glyph's coverage into `out` (a box-sized window into a larger bitmap).
    void rasterize(int glyph, float scale, unsigned char* out, int width, int height, int stride) const;

private:
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
