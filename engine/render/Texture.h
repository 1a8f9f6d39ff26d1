#pragma once
// A 2D texture on the GPU. Sprites are RGBA8 with mipmaps; the glyph atlas is a one-channel
// coverage mask read as white with that coverage as alpha, so one UI shader draws both.
#include <glm/glm.hpp>

#include "engine/render/GlObject.h"
#include "engine/render/Image.h"
#include "engine/render/VisibleShare.h"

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
    // Where texels are not fully transparent, frame by frame: billboards are cut down to it, so
    // that the rasteriser skips their empty margins.
    const VisibleShare& visibleShare() const { return visibleShare_; }

private:
    GlObject texture_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    VisibleShare visibleShare_;
};

}  // namespace engine
