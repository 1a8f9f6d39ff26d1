/*
 * Boils an image's alpha down to two flags per square block, then answers questions about a frame
 * from those flags alone. The constructor fills the blocks and nothing changes them afterwards.
 * of() turns a frame into a texel range, boxes in its visible blocks and lets visibleShare()
 * express that box as fractions of the frame. solidFrom() takes such a share and climbs the block
 * rows from its bottom while they stay opaque.
 */
#include "engine/render/VisibleShare.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Bilinear reads reach one texel over, and the first smaller levels average two.
constexpr int kMargin = 2;
// A solid part starts this far below the last texel that is not opaque: levels a quarter the
// size still read only opaque texels there.
constexpr int kSolidMargin = 8;
constexpr glm::vec4 kWhole(0.f, 0.f, 1.f, 1.f);

// Written as a negated test so that a NaN size counts as empty too.
bool turnedOrEmpty(const glm::vec4& frame) { return !(frame.z > 0.f && frame.w > 0.f); }
}  // namespace

// Blocks start solid and not visible; a texel can only set the one flag or clear the other, so
// texel order does not matter. Block counts round up: a width of 20 gives (20 + 7) / 8 = 3 blocks,
// the last judged by the four columns it has.
VisibleShare::VisibleShare(const Image& image)
    : width_(image.width),
      height_(image.height),
      blocksAcross_((image.width + kBlock - 1) / kBlock),
      blocksDown_((image.height + kBlock - 1) / kBlock),
      blocks_(static_cast<std::size_t>(blocksAcross_) * static_cast<std::size_t>(blocksDown_), kSolid) {
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4;
        std::uint8_t* blocks = blocks_.data() + static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(blocksAcross_);
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];
            if (alpha != 0) blocks[x / kBlock] |= kVisible;
            if (alpha != 255) blocks[x / kBlock] &= static_cast<std::uint8_t>(~kSolid);
        }
    }
}

// Rounds outwards, so a texel touched in part counts: 6.4 to 19.2 becomes [6, 20). The range holds
// at least one texel even for a rect wholly outside, which the block loops rely on. Needs a
// texture of nonzero size, which both callers check first.
VisibleShare::TexelRange VisibleShare::texelsOf(const glm::vec4& rect) const {
    // Kept inside the texture: beyond it a clamped read repeats the border, which the
    // border's blocks stand for.
    const auto texel = [](float t, int size, bool up) {
        const float v = t * static_cast<float>(size);
        return std::clamp(static_cast<int>(up ? std::ceil(v) : std::floor(v)), 0, size);
    };
    TexelRange r;
    r.x0 = std::min(texel(rect.x, width_, false), width_ - 1);
    r.x1 = std::max(texel(rect.x + rect.z, width_, true), r.x0 + 1);
    r.y0 = std::min(texel(rect.y, height_, false), height_ - 1);
    r.y1 = std::max(texel(rect.y + rect.w, height_, true), r.y0 + 1);
    return r;
}

std::optional<glm::vec4> VisibleShare::of(const glm::vec4& frame) const {
    if (turnedOrEmpty(frame) || width_ <= 0 || height_ <= 0) return kWhole;
    const auto [x0, x1, y0, y1] = texelsOf(frame);
    int left = blocksAcross_, right = -1, top = blocksDown_, bottom = -1;
    // The ends are exclusive, hence the - 1: a y1 of 16 stops at block row 1, not 2.
    for (int by = y0 / kBlock; by <= (y1 - 1) / kBlock; ++by) {
        const std::uint8_t* blocks = blocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksAcross_);
        for (int bx = x0 / kBlock; bx <= (x1 - 1) / kBlock; ++bx)
            if (blocks[bx] & kVisible) {
                left = std::min(left, bx);
                right = std::max(right, bx);
                top = std::min(top, by);
                bottom = std::max(bottom, by);
            }
    }
    if (right < 0) return std::nullopt;
    // With only block column 1 visible in a wide image, the box runs from 8 - 2 = 6 to 16 + 2 =
    // 18. It may reach outside the frame, since blocks can straddle frames; visibleShare() cuts it
    // back.
    const int visibleLeft = std::max(left * kBlock - kMargin, 0);
    const int visibleTop = std::max(top * kBlock - kMargin, 0);
    const int visibleRight = std::min((right + 1) * kBlock + kMargin, width_);
    const int visibleBottom = std::min((bottom + 1) * kBlock + kMargin, height_);
    const glm::vec2 size(width_, height_);
    return visibleShare(frame, {static_cast<float>(visibleLeft) / size.x, static_cast<float>(visibleTop) / size.y,
                                static_cast<float>(visibleRight - visibleLeft) / size.x,
                                static_cast<float>(visibleBottom - visibleTop) / size.y});
}

float VisibleShare::solidFrom(const glm::vec4& frame, const glm::vec4& share) const {
    if (turnedOrEmpty(frame) || width_ <= 0 || height_ <= 0) return share.w;
    // The share holds edges, not sizes, so it is turned back into x, y, width, height for
    // texelsOf().
    const glm::vec4 drawn(frame.x + frame.z * share.x, frame.y + frame.w * share.y, frame.z * (share.z - share.x),
                          frame.w * (share.w - share.y));
    const auto [x0, x1, y0, y1] = texelsOf(drawn);
    // The block rows from the bottom up while every block across is solid.
    int solidTop = y1;
    for (int by = (y1 - 1) / kBlock; by >= y0 / kBlock; --by) {
        const std::uint8_t* blocks = blocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksAcross_);
        bool solid = true;
        for (int bx = x0 / kBlock; solid && bx <= (x1 - 1) / kBlock; ++bx) solid = (blocks[bx] & kSolid) != 0;
        if (!solid) break;
        solidTop = by * kBlock;
    }
    // If the rows from 32 down to a y1 of 64 are solid, the solid part starts at 40. With just the
    // last row solid, 56 + 8 reaches y1 and nothing is left.
    const int start = solidTop + kSolidMargin;
    if (start >= y1) return share.w;
    // A block row can begin above the drawn share, so the result is held at the share's top.
    return std::max((static_cast<float>(start) / static_cast<float>(height_) - frame.y) / frame.w, share.y);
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
    // The size is tested by itself because an empty rect lying on the border would otherwise be
    // stretched by kFar into a visible one.
    if (visible.z <= 0.f || visible.w <= 0.f || right <= left || bottom <= top) return std::nullopt;
    return glm::vec4((left - frame.x) / frame.z, (top - frame.y) / frame.w, (right - frame.x) / frame.z,
                     (bottom - frame.y) / frame.w);
}

}  // namespace engine
