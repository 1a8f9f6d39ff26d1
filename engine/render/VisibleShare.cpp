#include "engine/render/VisibleShare.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Bilinear reads reach one texel over, and the first smaller levels average two.
constexpr int kMargin = 2;
constexpr glm::vec4 kWhole(0.f, 0.f, 1.f, 1.f);

bool turnedOrEmpty(const glm::vec4& frame) { return !(frame.z > 0.f && frame.w > 0.f); }
}  // namespace

VisibleShare::VisibleShare(const Image& image)
    : width_(image.width),
      height_(image.height),
      blocksAcross_((image.width + kBlock - 1) / kBlock),
      blocksDown_((image.height + kBlock - 1) / kBlock),
      visibleBlocks_(static_cast<std::size_t>(blocksAcross_) * static_cast<std::size_t>(blocksDown_), 0) {
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4;
        std::uint8_t* blocks = visibleBlocks_.data() + static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(blocksAcross_);
        for (int x = 0; x < width_; ++x)
            if (row[x * 4 + 3] != 0) blocks[x / kBlock] = 1;
    }
}

std::optional<glm::vec4> VisibleShare::of(const glm::vec4& frame) const {
    if (turnedOrEmpty(frame) || width_ <= 0 || height_ <= 0) return kWhole;
    // The texels the frame reads, kept inside the texture (beyond it a clamped read repeats
    // the border, which the border's blocks stand for).
    const auto texel = [](float t, int size, bool up) {
        const float v = t * static_cast<float>(size);
        return std::clamp(static_cast<int>(up ? std::ceil(v) : std::floor(v)), 0, size);
    };
    const int x0 = std::min(texel(frame.x, width_, false), width_ - 1);
    const int x1 = std::max(texel(frame.x + frame.z, width_, true), x0 + 1);
    const int y0 = std::min(texel(frame.y, height_, false), height_ - 1);
    const int y1 = std::max(texel(frame.y + frame.w, height_, true), y0 + 1);
    int left = blocksAcross_, right = -1, top = blocksDown_, bottom = -1;
    for (int by = y0 / kBlock; by <= (y1 - 1) / kBlock; ++by) {
        const std::uint8_t* blocks = visibleBlocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksAcross_);
        for (int bx = x0 / kBlock; bx <= (x1 - 1) / kBlock; ++bx)
            if (blocks[bx]) {
                left = std::min(left, bx);
                right = std::max(right, bx);
                top = std::min(top, by);
                bottom = std::max(bottom, by);
            }
    }
    if (right < 0) return std::nullopt;
    const int visibleLeft = std::max(left * kBlock - kMargin, 0);
    const int visibleTop = std::max(top * kBlock - kMargin, 0);
    const int visibleRight = std::min((right + 1) * kBlock + kMargin, width_);
    const int visibleBottom = std::min((bottom + 1) * kBlock + kMargin, height_);
    const glm::vec2 size(width_, height_);
    return visibleShare(frame, {static_cast<float>(visibleLeft) / size.x, static_cast<float>(visibleTop) / size.y,
                                static_cast<float>(visibleRight - visibleLeft) / size.x,
                                static_cast<float>(visibleBottom - visibleTop) / size.y});
}

std::optional<glm::vec4> visibleShare(const glm::vec4& frame, const glm::vec4& visible) {
    if (turnedOrEmpty(frame)) return kWhole;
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

}  // namespace engine
