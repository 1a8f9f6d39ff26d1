/*
 * Keeps a screen-sized picture that is either drawn through its own framebuffer or copied from
 * another one. When shownFromCopy_ is set, the pixels also have to reach a second texture, shown_:
 * finishDrawing() copies a drawn rectangle there, and copyFrom() writes to it directly. Textures
 * are made again only when the size changes. bindForDrawing() has to come before finishDrawing(),
 * which uses its framebuffer and size.
 */
#include "engine/render/UiPicture.h"

#include <string>

#include "engine/render/RenderError.h"

namespace engine {

namespace {

GlObject screenSizedTexture(glm::ivec2 size) {
    GlObject texture = GlObject::create(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return texture;
}

}  // namespace

void UiPicture::bindForDrawing(glm::ivec2 size) {
    size_ = size;
    // The framebuffer's size is tracked apart from size_, because copyFrom() can change size_
    // without touching the framebuffer.
    if (!framebuffer_ || framebufferSize_ != size) {
        framebufferSize_ = size;
        color_ = screenSizedTexture(size);
        framebuffer_ = GlObject::create(GlKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            throw RenderError("a kept UI picture's framebuffer is incomplete (status " + std::to_string(status) + ")");
    }
    makeShown(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
}

void UiPicture::makeShown(glm::ivec2 size) {
    if (!shownFromCopy_ || (shown_ && shownSize_ == size)) return;
    shown_ = screenSizedTexture(size);
    shownSize_ = size;
}

void UiPicture::finishDrawing(glm::ivec2 min, glm::ivec2 max) {
    if (!shownFromCopy_ || max.x <= min.x || max.y <= min.y) return;
    // GL rows run from the bottom.
    const int bottom = size_.y - max.y;
    // In a picture 1080 high, a rectangle from y = 100 to 300 has bottom = 780, and 200 rows are
    // copied from there up.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindTexture(GL_TEXTURE_2D, shown_.id());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, min.x, bottom, min.x, bottom, max.x - min.x, max.y - min.y);
}

void UiPicture::copyFrom(GLuint framebuffer, glm::ivec2 size) {
    if (shownFromCopy_) {
        // Copied straight into the texture it is shown from: no framebuffer of its own is needed.
        size_ = size;
        makeShown(size);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindTexture(GL_TEXTURE_2D, shown_.id());
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    } else {
        bindForDrawing(size);
        // Only the read side moves to the source; the picture's own framebuffer stays bound as the
        // target of the blit.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Either way the source ends up bound for drawing again, so the caller can go on with its
    // frame.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
