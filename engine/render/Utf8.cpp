/*
 * Decodes one UTF-8 sequence per call: the lead byte gives the length and the top bits, each
 * continuation byte adds six more, and the result is accepted only after a range check. The caller
 * keeps `index` below text.size(), as the lead byte is read before any bounds check.
 */
#include "engine/render/Utf8.h"

namespace engine {

char32_t nextCodePoint(std::string_view text, std::size_t& index) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++index;
        return kReplacement;
    }
    if (index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(index + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++index;
            return kReplacement;
        }
        // The euro sign E2 82 AC goes 0x02, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not text.
    static constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused.
    if (cp < smallest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++index;
        return kReplacement;
    }
    index += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace engine
