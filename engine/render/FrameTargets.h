#pragma once
// The framebuffers a frame is drawn through. The 3D view goes into a scene target of its own
// when it is multisampled or drawn at a reduced resolution, and is then resolved into the
// output at full size; the UI is drawn on the output. The output is the window itself, or —
// when the last frame must stay readable (screenshots, hidden windows) — a present target
// that is copied to the window. Drawing straight into the window saves that full-screen
// copy, a large share of a frame on a software renderer.
#include <glm/glm.hpp>

#include "engine/platform/QualityLevel.h"
#include "engine/render/GlObject.h"

namespace engine {

class FrameTargets {
public:
    // Makes (or remakes) the targets for a drawable size and a quality level.
    void configure(glm::ivec2 drawable, const QualityLevel& quality, int maxSamples, bool keepFrame);

    GLuint sceneFramebuffer() const { return scene_ ? scene_.id() : outputFramebuffer(); }
    glm::ivec2 sceneSize() const { return sceneSize_; }
    GLuint outputFramebuffer() const { return present_ ? present_.id() : 0; }
    glm::ivec2 outputSize() const { return outputSize_; }
    bool keepsFrame() const { return static_cast<bool>(present_); }
    int samples() const { return samples_; }

    // Copies the 3D view into the output (resolving samples, scaling).
    void resolveScene() const;
    // Copies a kept frame to the window; nothing to do when the output is the window.
    void presentToWindow() const;

private:
    glm::ivec2 outputSize_{0};
    glm::ivec2 sceneSize_{0};
    int samples_ = 1;
    GlObject present_, presentColor_, presentDepth_;
    GlObject scene_, sceneColor_, sceneDepth_;
    GlObject resolve_, resolveColor_;  // for multisampling at a reduced scale
};

}  // namespace engine
