#pragma once
// Which parts of a sprite have visible texels, kept coarse from its image at load, so that a
// billboard drawing one frame of a sheet is cut down to that frame's own visible texels: the
// rasteriser then skips the empty band above a stand's heads, which differs frame by frame.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

class VisibleShare {
public:
    VisibleShare() = default;  // every texel visible
    explicit VisibleShare(const Image& image);

    // The share of `frame` (x, y, width, height in texture coordinates, y from the top row)
    // that holds visible texels, a couple of texels wider for filtering: left, top, right,
    // bottom as fractions of the frame, or nothing when the frame shows no visible texel. A
    // frame of no size or turned round (a negative width or height) is left whole.
    std::optional<glm::vec4> of(const glm::vec4& frame) const;

    // Where the fully opaque lower part of a drawn share begins, as a fraction of `frame` from
    // its top: below it every texel across the share's columns is opaque down to its bottom,
    // with room for filtering and the first smaller levels, so it can be drawn solid (no
    // blending, no discarded pixels, which lets the depth test reject hidden pixels before
    // they are shaded). `share` is what of() gave; its bottom when nothing is solid.
    float solidFrom(const glm::vec4& frame, const glm::vec4& share) const;

    // Texels are looked at in square blocks of this side: a frame's share is found from a few
    // thousand of them instead of every texel.
    static constexpr int kBlock = 8;

private:
    struct TexelRange {
        int x0, x1, y0, y1;  // [x0, x1) and [y0, y1), within the texture
    };
    TexelRange texelsOf(const glm::vec4& rect) const;

    int width_ = 0;  // 0: nothing was looked at, all is visible
    int height_ = 0;
    int blocksAcross_ = 0;
    int blocksDown_ = 0;
    // Per block: kVisible where any texel is not fully transparent, kSolid where all are opaque.
    std::vector<std::uint8_t> blocks_;
    static constexpr std::uint8_t kVisible = 1, kSolid = 2;
};

// The share of a frame that lies inside a visible rect. Both are x, y, width, height in
// texture coordinates; the answer is as VisibleShare::of gives it. A visible rect that
// reaches the texture's border goes on past it, as clamped reads repeat the border texels.
std::optional<glm::vec4> visibleShare(const glm::vec4& frame, const glm::vec4& visible);

}  // namespace engine
