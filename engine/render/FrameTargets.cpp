#include "engine/render/FrameTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderError.h"

namespace engine {

namespace {

GlObject renderbuffer(GLenum format, glm::ivec2 size, int samples) {
    GlObject rb = GlObject::create(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, rb.id());
    if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return rb;
}

GlObject framebuffer(const GlObject& color, const GlObject* depth, const char* what) {
    GlObject fb = GlObject::create(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.id());
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->id());
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError(std::string("the ") + what + " framebuffer is incomplete (status " + std::to_string(status) + ")");
    return fb;
}

}  // namespace

void FrameTargets::configure(glm::ivec2 drawable, const QualityLevel& quality, int maxSamples) {
    presentSize_ = glm::max(drawable, glm::ivec2(1));
    scale_ = std::clamp(quality.renderScale, 0.25f, 1.f);
    samples_ = std::clamp(quality.msaaSamples, 1, std::max(maxSamples, 1));
    sceneSize_ = glm::max(glm::ivec2(glm::round(glm::vec2(presentSize_) * scale_)), glm::ivec2(1));

    presentColor_ = renderbuffer(GL_RGBA8, presentSize_, 1);
    scene_.reset();
    sceneColor_.reset();
    sceneDepth_.reset();
    resolve_.reset();
    resolveColor_.reset();
    const bool separate = samples_ > 1 || sceneSize_ != presentSize_;
    if (!separate) {
        presentDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, presentSize_, 1);
        present_ = framebuffer(presentColor_, &presentDepth_, "present");
    } else {
        presentDepth_.reset();
        present_ = framebuffer(presentColor_, nullptr, "present");
        sceneColor_ = renderbuffer(GL_RGBA8, sceneSize_, samples_);
        sceneDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, sceneSize_, samples_);
        scene_ = framebuffer(sceneColor_, &sceneDepth_, "scene");
        if (samples_ > 1 && sceneSize_ != presentSize_) {
            // Resolving and scaling cannot happen in one copy.
            resolveColor_ = renderbuffer(GL_RGBA8, sceneSize_, 1);
            resolve_ = framebuffer(resolveColor_, nullptr, "resolve");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTargets::resolveScene() const {
    if (!separateScene()) return;
    GLuint source = scene_.id();
    if (resolve_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.id());
        glBlitFramebuffer(0, 0, sceneSize_.x, sceneSize_.y, 0, 0, sceneSize_.x, sceneSize_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolve_.id();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, present_.id());
    const GLenum filter = sceneSize_ == presentSize_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, sceneSize_.x, sceneSize_.y, 0, 0, presentSize_.x, presentSize_.y, GL_COLOR_BUFFER_BIT, filter);
}

void FrameTargets::presentToWindow(glm::ivec2 windowDrawable) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, present_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, presentSize_.x, presentSize_.y, 0, 0, windowDrawable.x, windowDrawable.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace engine
