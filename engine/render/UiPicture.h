#pragma once
// A picture the UI keeps between frames: a colour texture of the screen's size and the
// framebuffer that draws into it. Made, or made again, when the size changes.
//
// On a software renderer, the first draw of a frame that reads a texture which is also a
// framebuffer's target waits until everything drawn before it (the whole 3D view beneath the
// UI) is rasterised. There a picture is shown from a plain texture instead, into which what
// was drawn is copied, so that the frame keeps rasterising while the main thread goes on.
#include <glm/glm.hpp>

#include "engine/render/GlObject.h"

namespace engine {

class UiPicture {
public:
    explicit UiPicture(bool shownFromCopy) : shownFromCopy_(shownFromCopy) {}

    // Binds the picture's framebuffer for drawing, made at `size` first when needed; throws
    // RenderError when the driver cannot make it.
    void bindForDrawing(glm::ivec2 size);
    // Once drawn into: shows what was drawn in the rectangle (window pixels, from the top left).
    void finishDrawing(glm::ivec2 min, glm::ivec2 max);
    // Copies the pixels of `framebuffer` (at the picture's size) into the picture, and binds
    // `framebuffer` again.
    void copyFrom(GLuint framebuffer, glm::ivec2 size);

    // The texture to draw the picture from.
    GLuint texture() const { return shownFromCopy_ ? shown_.id() : color_.id(); }
    glm::ivec2 size() const { return size_; }

private:
    void makeShown(glm::ivec2 size);  // the texture it is shown from, when shown from a copy

    glm::ivec2 size_{0};  // of the picture as last drawn or copied
    GlObject framebuffer_, color_;
    glm::ivec2 framebufferSize_{0};
    const bool shownFromCopy_;
    GlObject shown_;
    glm::ivec2 shownSize_{0};
};

}  // namespace engine
