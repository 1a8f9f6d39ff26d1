#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/MipChain.h"

namespace engine {

namespace {
bool allOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}

glm::vec4 visibleRectOf(const Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4;
        for (int x = 0; x < image.width; ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {0.f, 0.f, 0.f, 0.f};
    // Two texels more on each side: bilinear reads reach one texel over, and the first smaller
    // levels average two.
    constexpr int kMargin = 2;
    left = std::max(left - kMargin, 0);
    top = std::max(top - kMargin, 0);
    right = std::min(right + kMargin + 1, image.width);
    bottom = std::min(bottom + kMargin + 1, image.height);
    const glm::vec2 size(image.width, image.height);
    return {static_cast<float>(left) / size.x, static_cast<float>(top) / size.y,
            static_cast<float>(right - left) / size.x, static_cast<float>(bottom - top) / size.y};
}

}  // namespace

std::optional<glm::vec4> visibleShare(const glm::vec4& frame, const glm::vec4& visible) {
    if (!(frame.z > 0.f && frame.w > 0.f)) return glm::vec4(0.f, 0.f, 1.f, 1.f);
    // A visible rect that reaches the texture's border goes on past it: a clamped read there
    // repeats the border texels.
    constexpr float kFar = 1e30f;
    const float visibleLeft = visible.x <= 0.f ? -kFar : visible.x;
    const float visibleRight = visible.x + visible.z >= 1.f ? kFar : visible.x + visible.z;
    const float visibleTop = visible.y <= 0.f ? -kFar : visible.y;
    const float visibleBottom = visible.y + visible.w >= 1.f ? kFar : visible.y + visible.w;
    const float left = std::max(frame.x, visibleLeft), right = std::min(frame.x + frame.z, visibleRight);
    const float top = std::max(frame.y, visibleTop), bottom = std::min(frame.y + frame.w, visibleBottom);
    if (visible.z <= 0.f || visible.w <= 0.f || right <= left || bottom <= top) return std::nullopt;
    return glm::vec4((left - frame.x) / frame.z, (top - frame.y) / frame.w, (right - frame.x) / frame.z,
                     (bottom - frame.y) / frame.w);
}

Texture Texture::fromImage(const Image& image) {
    Texture t;
    t.texture_ = GlObject::create(GlKind::Texture);
    t.width_ = image.width;
    t.height_ = image.height;
    t.opaque_ = allOpaque(image);
    t.visibleRect_ = t.opaque_ ? glm::vec4(0.f, 0.f, 1.f, 1.f) : visibleRectOf(image);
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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, GL_RED, GL_UNSIGNED_BYTE,
                    pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace engine
