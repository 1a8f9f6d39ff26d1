#pragma once
// The framebuffers a frame is drawn through. The 3D view goes into the scene target (with
// multisampling, at the quality level's resolution scale), is resolved into the present
// target at full size, the UI is drawn on top there, and the present target is copied to
// the window. Screenshots read the present target, so they work in a hidden window too.
#include <glm/glm.hpp>

#include "engine/platform/QualityLevel.h"
#include "engine/render/GlObject.h"

namespace engine {

class FrameTargets {
public:
    // Makes (or remakes) the targets for a drawable size and a quality level.
    void configure(glm::ivec2 drawable, const QualityLevel& quality, int maxSamples);

    GLuint sceneFramebuffer() const { return separateScene() ? scene_.id() : present_.id(); }
    glm::ivec2 sceneSize() const { return sceneSize_; }
    GLuint presentFramebuffer() const { return present_.id(); }
    glm::ivec2 presentSize() const { return presentSize_; }
    int samples() const { return samples_; }

    // Copies the 3D view into the present target (resolving samples, scaling).
    void resolveScene() const;
    // Copies the present target to the window's framebuffer.
    void presentToWindow(glm::ivec2 windowDrawable) const;

private:
    bool separateScene() const { return static_cast<bool>(scene_); }

    glm::ivec2 presentSize_{0};
    glm::ivec2 sceneSize_{0};
    int samples_ = 1;
    float scale_ = 1.f;
    GlObject present_, presentColor_, presentDepth_;
    GlObject scene_, sceneColor_, sceneDepth_;
    GlObject resolve_, resolveColor_;  // for multisampling at a reduced scale
};

}  // namespace engine
