/*
 * Provides the depth texture that shadows are drawn into and the light's matrix that goes with it.
 * configure() builds the texture and its framebuffer, and fit() wraps an orthographic box around
 * the part of the camera's view that receives shadows. Both should get the same size, since fit()
 * derives its texel step from it.
 */
#include "engine/render/ShadowMap.h"

#include <array>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderError.h"

namespace engine {

void ShadowMap::configure(int size) {
    const int texels = std::max(size, 1);
    // Sizes of 1 and below share the 1 x 1 texture, so going from 0 to 1 only updates size_.
    if (texture_ && texels == std::max(size_, 1)) {
        size_ = size;
        return;
    }
    size_ = size;
    texture_ = GlObject::create(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // With comparison switched on, linear filtering blends the results of neighbouring depth
    // tests, not the depths, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer_ = GlObject::create(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id(), 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are turned off; desktop GL 3.3
    // may otherwise call the framebuffer incomplete.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("the shadow map framebuffer is incomplete");
    // A cleared 1 x 1 map reads as fully lit.
    glClear(GL_DEPTH_BUFFER_BIT);
    // Leaves the default framebuffer bound, and the new texture bound on the active unit.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::Fit ShadowMap::fit(const Camera& camera, float aspect, const glm::vec3& lightDirection, float shadowDistance,
                              int size) {
    const Transform& t = camera.transform();
    const glm::vec3 eye = t.position(), forward = t.forward(), right = t.right(), up = t.up();
    // The far distance stays at least 0.1 past the near one: near 0.3 with shadow distance 0 gives
    // 0.4, not an empty volume.
    const float nearD = camera.nearClip, farD = std::max(std::min(shadowDistance, camera.farClip), nearD + 0.1f);
    const float ty = std::tan(glm::radians(camera.fieldOfView) * 0.5f), tx = ty * aspect;
    std::array<glm::vec3, 8> corners;
    // The bits of i pick the corner: 1 is right, 2 is up, 4 is far. So i = 5 is the far, lower
    // right one.
    for (int i = 0; i < 8; ++i) {
        const float d = (i & 4) ? farD : nearD;
        const float sx = (i & 1) ? 1.f : -1.f, sy = (i & 2) ? 1.f : -1.f;
        corners[static_cast<std::size_t>(i)] = eye + forward * d + right * (sx * tx * d) + up * (sy * ty * d);
    }
    glm::vec3 centre(0.f);
    for (const glm::vec3& c : corners) centre += c * 0.125f;
    float radius = 0.f;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    // Rounds up to the next quarter, so 10.1 becomes 10.25 and tiny float differences vanish.
    radius = std::ceil(radius * 4.f) / 4.f;  // steady size while the camera turns

    const glm::vec3 dir = glm::normalize(lightDirection);
    // lookAt breaks down when up and direction are parallel, so a nearly vertical light takes z as
    // up.
    const glm::vec3 lightUp = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters up to this far behind the received volume still cast into it.
    constexpr float kBehind = 40.f;
    // The view sits at the world origin and only rotates, so the snapping grid below does not move
    // with the camera.
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.f), dir, lightUp);
    // Snap the centre to whole texels in the light's view.
    const float texel = 2.f * radius / static_cast<float>(std::max(size, 1));
    glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1.f));
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const float nearZ = c.z - radius - kBehind, farZ = c.z + radius;
    const glm::mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, nearZ, farZ);
    return {projection * view, texel, farZ - nearZ};
}

}  // namespace engine
