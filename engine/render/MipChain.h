#pragma once
// The smaller levels of a sprite, each texel the average of the 2 × 2 above it, made on the
// CPU. A software driver generates mipmaps by drawing with a shader of its own, and compiling
// that shader costs more at start-up than averaging every sprite of a screen here.
#include "engine/render/Image.h"

namespace engine {

class MipChain {
public:
    // The next level down: each side halved (rounded down, at least 1); an odd last row or
    // column has no texel below it and is left out.
    static Image halve(const Image& image);
    // Levels 1 and down of `image` into the bound GL_TEXTURE_2D (level 0 is the caller's).
    static void upload(const Image& image);
};

}  // namespace engine
