/*
 * Makes two kinds of texture: RGBA8 images with mipmaps, and a one-level R8 mask that is filled
 * later through uploadMaskRows(). Opacity and visible share are worked out from an image's pixels
 * once, at creation; a mask keeps the defaults.
 */
#include "engine/render/Texture.h"

#include "engine/render/MipChain.h"

namespace engine {

namespace {
bool allOpaque(const Image& image) {
    // Visits the alpha bytes alone: 3, 7, 11 and so on.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}

}  // namespace

Texture Texture::fromImage(const Image& image) {
    Texture t;
    t.texture_ = GlObject::create(GlKind::Texture);
    t.width_ = image.width;
    t.height_ = image.height;
    t.opaque_ = allOpaque(image);
    if (!t.opaque_) t.visibleShare_ = VisibleShare(image);
    glBindTexture(GL_TEXTURE_2D, t.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    MipChain::upload(image);
    return t;
}

Texture Texture::solid(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    Image image{1, 1, {r, g, b, a}};
    return fromImage(image);
}

Texture Texture::coverageMask(int width, int height) {
    Texture t;
    t.texture_ = GlObject::create(GlKind::Texture);
    t.width_ = width;
    t.height_ = height;
    glBindTexture(GL_TEXTURE_2D, t.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Level 0 is the only one, and without this limit a mipmapped filter would find the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    return t;
}

void Texture::uploadMaskRows(int y, int rows, const unsigned char* pixels) {
    if (rows <= 0) return;
    glBindTexture(GL_TEXTURE_2D, id());
    // Mask rows are packed without padding. At an alignment of 4, a width of 10 would be read as
    // 12 bytes a row. `pixels` points at row 0 of the whole mask, not at row y.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, GL_RED, GL_UNSIGNED_BYTE,
                    pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace engine
