#pragma once
// The framebuffers a frame is drawn through. The 3D view goes into a scene target of its own
// when it is multisampled or drawn at a reduced resolution, and is then resolved into the
// output at full size; the UI is drawn on the output. The output is the window itself, or —
// when the last frame must stay readable (screenshots, hidden windows) — a present target
// that is copied to the window. Drawing straight into the window saves that full-screen
// copy, a large share of a frame on a software renderer. A level that smooths edges draws the
// 3D view into a texture, and the edge-smoothing pass is what copies it into the output.
#include <optional>

#include <glm/glm.hpp>

#include "engine/platform/QualityLevel.h"
#include "engine/render/GlObject.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class FrameTargets {
public:
    explicit FrameTargets(GlApi api) : api_(api) {}

    // Makes (or remakes) the targets for a drawable size and a quality level.
    void configure(glm::ivec2 drawable, const QualityLevel& quality, int maxSamples, bool keepFrame);

    GLuint sceneFramebuffer() const { return scene_ ? scene_.id() : outputFramebuffer(); }
    glm::ivec2 sceneSize() const { return sceneSize_; }
    GLuint outputFramebuffer() const { return present_ ? present_.id() : 0; }
    glm::ivec2 outputSize() const { return outputSize_; }
    bool keepsFrame() const { return static_cast<bool>(present_); }
    int samples() const { return samples_; }
    // The 3D view passes through the edge-smoothing pass (only without multisampling, which
    // smooths the edges itself).
    bool smoothsEdges() const { return static_cast<bool>(sceneTexture_); }

    // Copies the 3D view into the output (resolving samples, scaling, smoothing edges);
    // returns the draw calls it made.
    int resolveScene();
    // Copies a kept frame to the window; nothing to do when the output is the window.
    void presentToWindow() const;

private:
    struct EdgePass {
        explicit EdgePass(GlApi api);
        ShaderProgram program;
        GLint sceneTexel, outputSize;
        GlObject vertexArray;  // none of its own: the vertices come from their numbers
        GlObject sampler;
    };
    void smoothInto(GLuint framebuffer);

    GlApi api_;
    std::optional<EdgePass> edgePass_;  // made when a level first smooths edges
    glm::ivec2 outputSize_{0};
    glm::ivec2 sceneSize_{0};
    int samples_ = 1;
    GlObject present_, presentColor_, presentDepth_;
    GlObject scene_, sceneColor_, sceneDepth_;
    GlObject sceneTexture_;  // instead of sceneColor_ when the edges are smoothed
    GlObject resolve_, resolveColor_;  // for multisampling at a reduced scale
};

}  // namespace engine
