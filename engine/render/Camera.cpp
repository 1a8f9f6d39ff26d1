/*
 * Converts between world space and screen pixels for a perspective view, and picks the main camera
 * from those registered with RenderScene. worldToScreen applies the combined view and projection
 * matrix and screenToRay inverts it, so both need the same Screen to agree.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/render/RenderScene.h"

namespace engine {

Camera* Camera::main(World& world) {
    auto* scene = servicesOf(world).get<RenderScene>();
    if (!scene) return nullptr;
    Camera* best = nullptr;
    // The comparison is strict, so among equal depths the first in the scene's list wins.
    for (Camera* c : scene->cameras())
        if (c->activeAndEnabled() && c->object().hasTag("MainCamera") && (!best || c->depth > best->depth)) best = c;
    return best;
}

glm::mat4 Camera::viewMatrix() const {
    // The inverse of the camera's rigid pose: camera space is x right, y up, z forward,
    // which is what the left-handed projection expects.
    const glm::quat r = transform().rotation();
    // The inverse undoes the translation first, then the rotation; for a unit quaternion the
    // conjugate is the inverse. The object's scale is left out.
    return glm::mat4_cast(glm::conjugate(r)) * glm::translate(glm::mat4(1.f), -transform().position());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // Keeps the projection finite: nearClip 0 and farClip 0 become 0.0001 and 0.0001001.
    const float nearPlane = std::max(nearClip, 1e-4f);
    const float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect > 0.f ? aspect : 1.f, nearPlane, farPlane);
}

Screen Camera::screen() const {
    if (const auto* s = services().get<Screen>()) return *s;
    return Screen{};
}

glm::vec3 Camera::worldToScreen(const glm::vec3& point, const Screen& s) const {
    const glm::vec4 clip = viewProjection(s.aspect()) * glm::vec4(point, 1.f);
    // A point level with the camera has w near 0, which must not be divided by. Behind the camera
    // w stays negative and mirrors x and y, so check the returned z before using them.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(s.width), (0.5f - ndc.y * 0.5f) * static_cast<float>(s.height),
            clip.w};
}

ViewRay Camera::screenToRay(const glm::vec2& pixel, const Screen& s) const {
    // On a 1280 x 720 screen, pixel (320, 180) becomes (-0.5, 0.5); y flips because pixels count
    // downwards.
    const glm::vec2 ndc(pixel.x / static_cast<float>(std::max(s.width, 1)) * 2.f - 1.f,
                        1.f - pixel.y / static_cast<float>(std::max(s.height, 1)) * 2.f);
    const glm::mat4 inverse = glm::inverse(viewProjection(s.aspect()));
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.f, 1.f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.f, 1.f);
    // Unprojected points are homogeneous, so each is divided by its own w before the two are
    // subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

void Camera::onEnable() { RenderScene::of(services()).add(*this); }

void Camera::onDisable() {
    if (auto* scene = services().get<RenderScene>()) scene->remove(*this);
}

void Camera::describe(Describe<Camera>& d) {
    d.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("clearColor", &Camera::clearColor)
        .field("depth", &Camera::depth)
        .field("fogDensity", &Camera::fogDensity);
}

}  // namespace engine
