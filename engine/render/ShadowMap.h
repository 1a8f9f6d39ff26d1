#pragma once
// The depth map of the directional light, and the light's view fitted around the part of
// the camera's view that receives shadows. The fit moves in whole texels so that shadow
// edges do not crawl when the camera moves.
#include <glm/glm.hpp>

#include "engine/render/GlObject.h"

namespace engine {

class Camera;

class ShadowMap {
public:
    // size 0 keeps a 1 x 1 map, so the shader always has a depth texture to read.
    void configure(int size);
    int size() const { return size_; }
    bool enabled() const { return size_ > 1; }
    GLuint framebuffer() const { return framebuffer_.id(); }
    GLuint texture() const { return texture_.id(); }

    struct Fit {
        glm::mat4 viewProjection{1.f};
        float texelWorld = 0.f;  // metres per texel
        float depthRange = 1.f;  // metres from the light's near to far plane
    };
    static Fit fit(const Camera& camera, float aspect, const glm::vec3& lightDirection, float shadowDistance, int size);

private:
    int size_ = 0;
    GlObject texture_;
    GlObject framebuffer_;
};

}  // namespace engine
