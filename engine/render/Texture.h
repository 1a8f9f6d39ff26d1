#pragma once
// A 2D texture on the GPU. Sprites are RGBA8 with mipmaps; the glyph atlas is a one-channel
// coverage mask read as white with that coverage as alpha, so one UI shader draws both.
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    static Texture fromImage(const Image& image);
    static Texture solid(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    static Texture coverageMask(int width, int height);

    // Rows [y, y + rows) of a one-channel mask, from `pixels` with the mask's full width.
    void uploadMaskRows(int y, int rows, const unsigned char* pixels);

    GLuint id() const { return texture_.id(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Every texel fully opaque: what it covers can be drawn without blending.
    bool opaque() const { return opaque_; }
    // Where any texel is not fully transparent, as x, y, width, height in texture coordinates
    // (y from the top row), a couple of texels wider for filtering; width 0 when none is.
    // Billboards are cut down to it, so that the rasteriser skips their empty margins.
    glm::vec4 visibleRect() const { return visibleRect_; }

private:
    GlObject texture_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    glm::vec4 visibleRect_{0.f, 0.f, 1.f, 1.f};
};

// The share of a sprite frame that lies inside a texture's visible rect. Both are x, y, width,
// height in texture coordinates; the answer is left, top, right, bottom as fractions of the
// frame, or nothing when the frame shows no visible texel. A frame of no size or turned round
// (a negative width or height) is left whole.
std::optional<glm::vec4> visibleShare(const glm::vec4& frame, const glm::vec4& visible);

}  // namespace engine
