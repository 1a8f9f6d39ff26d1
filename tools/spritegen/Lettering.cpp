/*
 * Turns a line of text into a signed distance function in canvas pixels, so that lettering can be
 * filled, made to glow or combined like any other shape. The font is loaded on first use and then
 * kept. Each call measures the line, settles its scale, and walks the text again to store one
 * distance field per letter. The returned function owns those fields and interpolates in them,
 * without going back to the font.
 */
#include "tools/spritegen/Lettering.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <stb_truetype.h>

namespace spritegen {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
constexpr int kPadding = 10;            // pixels of distance field kept round each letter
constexpr unsigned char kOnEdge = 128;  // the field's value on the outline
// At 12 values per pixel the 128 steps outside the outline cover about 10.7 pixels, just enough
// for the padding of 10. Raising either constant alone would cut the field off at zero before its
// border.
constexpr float kStepsPerPixel = 12.f;  // field values per pixel of distance

struct Typeface {
    std::vector<unsigned char> data;
    // Points into `data`, so the bytes have to live, unmoved, as long as this is used.
    stbtt_fontinfo info{};
};

const Typeface& typeface() {
    static const Typeface face = [] {
        Typeface f;
        std::ifstream in(kFontFile, std::ios::binary);
        f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (f.data.empty() || !stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0)))
            throw std::runtime_error(std::string("cannot read the sign font ") + kFontFile +
                                     " (the fonts-dejavu-core package)");
        // Returned by elision or move, both of which keep the vector's buffer in place, so the
        // pointer in `info` stays valid. If loading throws, the static stays unset and the next
        // call tries again.
        return f;
    }();
    return face;
}

// One letter's distance field, placed on the canvas.
struct Letter {
    glm::vec2 origin{0.f};  // canvas position of the field's first sample
    int width = 0, height = 0;
    std::vector<unsigned char> field;

    float distance(glm::vec2 p) const {
        const glm::vec2 q = p - origin;
        const glm::vec2 size(static_cast<float>(width - 1), static_cast<float>(height - 1));
        if (q.x < 0.f || q.y < 0.f || q.x > size.x || q.y > size.y) {
            // Outside the field: at least its padding away, plus the way to it.
            const glm::vec2 out = glm::max(glm::max(-q, q - size), glm::vec2(0.f));
            return static_cast<float>(kPadding) + glm::length(out);
        }
        // Stopping at the last but one sample keeps the right and lower neighbours in range: with
        // width 30 and q.x = 29, x0 is 28 and fx is 1. This needs fields of at least 2 by 2.
        const int x0 = std::min(static_cast<int>(q.x), width - 2), y0 = std::min(static_cast<int>(q.y), height - 2);
        const float fx = q.x - static_cast<float>(x0), fy = q.y - static_cast<float>(y0);
        const auto at = [&](int x, int y) { return static_cast<float>(field[static_cast<std::size_t>(y * width + x)]); };
        const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        const float value = top + (bottom - top) * fy;
        // Field values grow inwards, so the sign is turned round: 188 gives -5, five pixels
        // inside, and 68 gives 5 outside.
        return (static_cast<float>(kOnEdge) - value) / kStepsPerPixel;
    }
};

}  // namespace

// Each byte of `text` is taken as one codepoint, so characters beyond Latin-1 cannot be written.
Sdf lettering(std::string_view text, glm::vec2 centre, float capHeight, float maxWidth) {
    const Typeface& face = typeface();
    const stbtt_fontinfo* info = &face.info;
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    stbtt_GetCodepointBox(info, 'H', &bx0, &by0, &bx1, &by1);
    float scale = capHeight / static_cast<float>(std::max(by1, 1));

    // The line's width in font units, kerning included.
    float units = 0.f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(info, static_cast<unsigned char>(text[i]), &advance, &bearing);
        units += static_cast<float>(advance);
        if (i + 1 < text.size())
            units += static_cast<float>(stbtt_GetCodepointKernAdvance(info, static_cast<unsigned char>(text[i]),
                                                                      static_cast<unsigned char>(text[i + 1])));
    }
    // Shrinks the whole line, height included. With an H of 1500 units and capHeight 30 the scale
    // is 0.02; a line of 6000 units then takes 120 pixels, and a maxWidth of 90 lowers the scale
    // to 0.015.
    if (units * scale > maxWidth && units > 0.f) scale = maxWidth / units;
    // The capitals sit centred on `centre` (y grows downwards).
    const float baseline = centre.y + 0.5f * scale * static_cast<float>(by1);

    // Shared, so that copies of the returned function use the same fields instead of duplicating
    // them.
    auto letters = std::make_shared<std::vector<Letter>>();
    float pen = centre.x - units * scale * 0.5f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int codepoint = static_cast<unsigned char>(text[i]);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // A glyph without an outline, such as a space, gives null; the pen still moves on below.
        if (unsigned char* field = stbtt_GetCodepointSDF(info, scale, codepoint, kPadding, kOnEdge, kStepsPerPixel,
                                                         &w, &h, &xoff, &yoff)) {
            Letter letter;
            letter.width = w;
            letter.height = h;
            letter.field.assign(field, field + static_cast<std::ptrdiff_t>(w) * h);
            // Each sample of the field is taken at the middle of its pixel.
            letter.origin = glm::vec2(pen + static_cast<float>(xoff) + 0.5f, baseline + static_cast<float>(yoff) + 0.5f);
            if (w >= 2 && h >= 2) letters->push_back(std::move(letter));
            stbtt_FreeSDF(field, nullptr);
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(info, codepoint, &advance, &bearing);
        // Advances and kerning have to match the measuring loop above, or the line would no longer
        // be centred.
        pen += static_cast<float>(advance) * scale;
        if (i + 1 < text.size())
            pen += static_cast<float>(stbtt_GetCodepointKernAdvance(info, codepoint, static_cast<unsigned char>(text[i + 1]))) * scale;
    }
    return [letters](glm::vec2 p) {
        // The nearest letter wins, which unites them all. Empty text stays at 1e9, far outside
        // everywhere.
        float d = 1e9f;
        for (const Letter& letter : *letters) d = std::min(d, letter.distance(p));
        return d;
    };
}

}  // namespace spritegen
