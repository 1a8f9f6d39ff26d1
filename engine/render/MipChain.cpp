/*
 * Makes the smaller levels of an RGBA texture by repeated 2 × 2 averaging and hands them to GL.
 * Each level is made from the one before it, not from the full image, and the chain ends at 1 × 1.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/Gl.h"

namespace engine {

Image MipChain::halve(const Image& image) {
    Image out;
    out.width = std::max(1, image.width / 2);
    out.height = std::max(1, image.height / 2);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    const auto row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        // Clamped, so that a side of 1 reads its one texel twice.
        const std::uint8_t* top = image.pixels.data() + static_cast<std::size_t>(std::min(2 * y, image.height - 1)) * row;
        const std::uint8_t* bottom =
            image.pixels.data() + static_cast<std::size_t>(std::min(2 * y + 1, image.height - 1)) * row;
        std::uint8_t* target = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4;
        for (int x = 0; x < out.width; ++x) {
            const auto left = static_cast<std::size_t>(std::min(2 * x, image.width - 1)) * 4;
            const auto right = static_cast<std::size_t>(std::min(2 * x + 1, image.width - 1)) * 4;
            // The bytes add up as int, so four of 255 do not overflow. The 2 rounds to nearest: 0,
            // 0, 1, 1 gives 4 / 4 = 1, where plain division would darken every level a little.
            for (std::size_t c = 0; c < 4; ++c)
                target[static_cast<std::size_t>(x) * 4 + c] = static_cast<std::uint8_t>(
                    (top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
        }
    }
    return out;
}

void MipChain::upload(const Image& image) {
    // A 1 × 1 image has no smaller level, and halving it would only give 1 × 1 again. A 5 × 2
    // image gets 2 × 1 as level 1 and 1 × 1 as level 2.
    if (image.width <= 1 && image.height <= 1) return;
    Image level = halve(image);
    for (int index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) break;
        level = halve(level);
    }
}

}  // namespace engine
