#pragma once
// A picture the UI keeps between frames: a colour texture of the screen's size and the
// framebuffer that draws into it. Made, or made again, when the size changes.
#include <glm/glm.hpp>

#include "engine/render/GlObject.h"

namespace engine {

class UiPicture {
public:
    // Binds the picture's framebuffer for drawing, made at `size` first when needed; throws
    // RenderError when the driver cannot make it.
    void bindForDrawing(glm::ivec2 size);
    // Copies the pixels of `framebuffer` (at the picture's size) into the picture, and binds
    // `framebuffer` again.
    void copyFrom(GLuint framebuffer, glm::ivec2 size);

    GLuint texture() const { return color_.id(); }
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_{0};
    GlObject framebuffer_, color_;
};

}  // namespace engine
