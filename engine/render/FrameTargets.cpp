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

void FrameTargets::configure(glm::ivec2 drawable, const QualityLevel& quality, int maxSamples, bool keepFrame) {
    outputSize_ = glm::max(drawable, glm::ivec2(1));
    const float scale = std::clamp(quality.renderScale, 0.25f, 1.f);
    samples_ = std::clamp(quality.msaaSamples, 1, std::max(maxSamples, 1));
    sceneSize_ = glm::max(glm::ivec2(glm::round(glm::vec2(outputSize_) * scale)), glm::ivec2(1));
    const bool separate = samples_ > 1 || sceneSize_ != outputSize_;

    present_.reset();
    presentColor_.reset();
    presentDepth_.reset();
    scene_.reset();
    sceneColor_.reset();
    sceneDepth_.reset();
    resolve_.reset();
    resolveColor_.reset();
    if (keepFrame) {
        presentColor_ = renderbuffer(GL_RGBA8, outputSize_, 1);
        if (!separate) presentDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, outputSize_, 1);
        present_ = framebuffer(presentColor_, separate ? nullptr : &presentDepth_, "present");
    }
    if (separate) {
        sceneColor_ = renderbuffer(GL_RGBA8, sceneSize_, samples_);
        sceneDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, sceneSize_, samples_);
        scene_ = framebuffer(sceneColor_, &sceneDepth_, "scene");
        if (samples_ > 1 && sceneSize_ != outputSize_) {
            // Resolving and scaling cannot happen in one copy.
            resolveColor_ = renderbuffer(GL_RGBA8, sceneSize_, 1);
            resolve_ = framebuffer(resolveColor_, nullptr, "resolve");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTargets::resolveScene() const {
    if (!scene_) return;
    GLuint source = scene_.id();
    if (resolve_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.id());
        glBlitFramebuffer(0, 0, sceneSize_.x, sceneSize_.y, 0, 0, sceneSize_.x, sceneSize_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolve_.id();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer());
    const GLenum filter = sceneSize_ == outputSize_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, sceneSize_.x, sceneSize_.y, 0, 0, outputSize_.x, outputSize_.y, GL_COLOR_BUFFER_BIT, filter);
}

void FrameTargets::presentToWindow() const {
    if (!present_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, present_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, outputSize_.x, outputSize_.y, 0, 0, outputSize_.x, outputSize_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace engine
