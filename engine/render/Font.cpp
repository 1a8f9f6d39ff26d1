/*
 * Loads a font file into memory and answers metric and bitmap queries through stb_truetype, whose
 * implementation is also compiled here. The parsed info points into the loaded bytes, so data_
 * must stay unchanged for as long as info_ is used. Moving a Font keeps this valid, because both
 * live on the heap and change owner together.
 */
#include "engine/render/Font.h"

#include <fstream>
#include <algorithm>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/render/RenderError.h"

namespace engine {

Font::Font(const std::filesystem::path& file) : info_(std::make_unique<stbtt_fontinfo>()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw RenderError("font '" + file.string() + "': no such file");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw RenderError("font '" + file.string() + "': cannot open the file");
    // The file was opened at its end, so tellg gives the size; its failure value of -1 is clamped
    // to 0.
    data_.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
    if (!in) throw RenderError("font '" + file.string() + "': cannot read the file");
    // An empty file reads without error, so it is turned away here before stb_truetype looks at
    // any bytes.
    const int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info_.get(), data_.data(), offset))
        throw RenderError("font '" + file.string() + "': not a TrueType font");
    stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
}

// Defaulted here because destroying or moving info_ needs the complete stbtt_fontinfo type, which
// the header only declares.
Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

// With ascent 1500 and descent -500, a size of 20 gives 20 / 2000 = 0.01.
float Font::scaleFor(float pixelSize) const { return stbtt_ScaleForPixelHeight(info_.get(), pixelSize); }

// Glyph 0 comes back for a character the font does not define.
int Font::glyphIndex(char32_t codePoint) const { return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint)); }

float Font::advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    return static_cast<float>(advance);
}

float Font::kerning(int first, int second) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), first, second));
}

GlyphBox Font::box(int glyph, float scale) const {
    GlyphBox b;
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &b.x0, &b.y0, &b.x1, &b.y1);
    return b;
}

// Use the same scale as for box(), and its width and height, or the glyph is cut off. stride is
// the row length of the larger bitmap.
void Font::rasterize(int glyph, float scale, unsigned char* out, int width, int height, int stride) const {
    stbtt_MakeGlyphBitmap(info_.get(), out, width, height, stride, scale, scale, glyph);
}

}  // namespace engine
