/*
 * Chooses the offscreen targets a quality level needs, builds them, and carries the finished scene
 * colour to the output and on to the window. configure has to run first: it sets the sizes and
 * creates the GL objects, and whether scene_, sceneTexture_, resolve_ and present_ are filled
 * decides the path later calls take. After the view is drawn into sceneFramebuffer, resolveScene
 * smooths or blits it into the output, and presentToWindow then copies a kept output to
 * framebuffer 0.
 */
#include "engine/render/FrameTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderError.h"
#include "engine/render/ShaderSources.h"

namespace engine {

namespace {

// The new renderbuffer stays bound on return. A count of 1 takes plain single-sampled storage.
GlObject renderbuffer(GLenum format, glm::ivec2 size, int samples) {
    GlObject rb = GlObject::create(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, rb.id());
    if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return rb;
}

GlObject colorTexture(glm::ivec2 size) {
    GlObject texture = GlObject::create(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 is allocated, so ending the mipmap range there keeps the texture complete under
    // any filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

// `color` is a renderbuffer, or a texture when `colorIsTexture`.
GlObject framebuffer(const GlObject& color, const GlObject* depth, const char* what, bool colorIsTexture = false) {
    // The new framebuffer stays bound on return; if the check below throws, the local handle
    // deletes it.
    GlObject fb = GlObject::create(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.id());
    if (colorIsTexture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.id(), 0);
    else glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.id());
    // Targets that only receive colour copies pass null and get no depth buffer.
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->id());
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError(std::string("the ") + what + " framebuffer is incomplete (status " + std::to_string(status) + ")");
    return fb;
}

}  // namespace

FrameTargets::EdgePass::EdgePass(GlApi api)
    : program("edge smoothing", api, shaders::edgeVertex, shaders::edgeFragment),
      sceneTexel(program.uniform("u_sceneTexel")),
      outputSize(program.uniform("u_outputSize")),
      vertexArray(GlObject::create(GlKind::VertexArray)),
      sampler(GlObject::create(GlKind::Sampler)) {
    program.use();
    // Texture unit 0 must match the unit smoothInto binds the scene texture and sampler to.
    glUniform1i(program.uniform("u_scene"), 0);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping stops lookups beside the border from wrapping round to the opposite edge.
    glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void FrameTargets::configure(glm::ivec2 drawable, const QualityLevel& quality, int maxSamples, bool keepFrame) {
    // A drawable of 0 x 0 becomes 1 x 1, so the attachments still have a valid size.
    outputSize_ = glm::max(drawable, glm::ivec2(1));
    const float scale = std::clamp(quality.renderScale, 0.25f, 1.f);
    // The inner max keeps the upper bound at 1 or more, because std::clamp needs ordered bounds; a
    // maxSamples of 0 gives one sample.
    samples_ = std::clamp(quality.msaaSamples, 1, std::max(maxSamples, 1));
    // At scale 0.5, 1920 x 1080 becomes 960 x 540. A 1 x 1 output at 0.25 rounds to 0 and is
    // lifted back to 1.
    sceneSize_ = glm::max(glm::ivec2(glm::round(glm::vec2(outputSize_) * scale)), glm::ivec2(1));
    const bool smooth = quality.smoothEdges && samples_ == 1;
    // When none of these holds, scene_ stays empty and sceneFramebuffer falls back to the output.
    const bool separate = samples_ > 1 || sceneSize_ != outputSize_ || smooth;

    // All handles are emptied before any is made, since one left from the previous level would
    // send resolveScene down the wrong path.
    present_.reset();
    presentColor_.reset();
    presentDepth_.reset();
    scene_.reset();
    sceneColor_.reset();
    sceneDepth_.reset();
    sceneTexture_.reset();
    resolve_.reset();
    resolveColor_.reset();
    if (keepFrame) {
        presentColor_ = renderbuffer(GL_RGBA8, outputSize_, 1);
        // The present target needs depth only when the 3D view is drawn straight into it.
        if (!separate) presentDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, outputSize_, 1);
        present_ = framebuffer(presentColor_, separate ? nullptr : &presentDepth_, "present");
    }
    if (smooth) {
        // The pass does not depend on sizes, so it is built once and kept through later calls.
        if (!edgePass_) edgePass_.emplace(api_);
        sceneTexture_ = colorTexture(sceneSize_);
        sceneDepth_ = renderbuffer(GL_DEPTH_COMPONENT24, sceneSize_, 1);
        scene_ = framebuffer(sceneTexture_, &sceneDepth_, "scene", true);
    } else if (separate) {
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

int FrameTargets::resolveScene() {
    // The view was drawn directly into the output, so there is nothing to copy.
    if (!scene_) return 0;
    // This path is a real draw call and counts as 1; the blits below count as 0.
    if (sceneTexture_) {
        smoothInto(outputFramebuffer());
        return 1;
    }
    GLuint source = scene_.id();
    // With 4 samples at 960 x 540 and a 1920 x 1080 output, samples are first resolved at 960 x
    // 540 and the result is then enlarged. At equal sizes resolve_ is empty and the final blit
    // resolves by itself.
    if (resolve_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.id());
        glBlitFramebuffer(0, 0, sceneSize_.x, sceneSize_.y, 0, 0, sceneSize_.x, sceneSize_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolve_.id();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer());
    // Linear filtering matters only when the blit changes the size; an equal-sized copy stays
    // exact.
    const GLenum filter = sceneSize_ == outputSize_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, sceneSize_.x, sceneSize_.y, 0, 0, outputSize_.x, outputSize_.y, GL_COLOR_BUFFER_BIT, filter);
    return 0;
}

void FrameTargets::smoothInto(GLuint framebuffer) {
    // Every output pixel is written: nothing to clear or blend.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, outputSize_.x, outputSize_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    const EdgePass& pass = *edgePass_;
    pass.program.use();
    // The size of one scene pixel in texture coordinates, such as 1/960 by 1/540.
    glUniform2f(pass.sceneTexel, 1.f / static_cast<float>(sceneSize_.x), 1.f / static_cast<float>(sceneSize_.y));
    glUniform2f(pass.outputSize, static_cast<float>(outputSize_.x), static_cast<float>(outputSize_.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture_.id());
    glBindSampler(0, pass.sampler.id());
    glBindVertexArray(pass.vertexArray.id());
    // No attributes are set up, yet a core profile still requires a bound vertex array to draw.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // A sampler left on unit 0 would override the parameters of the next texture bound there.
    glBindSampler(0, 0);
    // Depth writes come back on because the mask also blocks depth clears. Depth test, blending
    // and culling stay off for whatever is drawn next.
    glDepthMask(GL_TRUE);
}

void FrameTargets::presentToWindow() const {
    if (!present_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, present_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, outputSize_.x, outputSize_.y, 0, 0, outputSize_.x, outputSize_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace engine
