#pragma once
// A perspective camera. The camera looks along its object's forward axis (+z) with +y up, in
// the world's left-handed frame: a camera at +z looking towards -z sees world -x on its right.
// The main camera is the enabled camera on an active object tagged "MainCamera" (the highest
// depth wins among several); switching cameras is enabling one and disabling the other.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/BoxBounds.h"
#include "engine/render/Frustum.h"

namespace engine {

struct ViewRay {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // unit length
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 500.f;
    glm::vec4 clearColor{0.10f, 0.12f, 0.16f, 1.f};
    int depth = 0;            // priority among cameras that could be the main one
    float fogDensity = 0.f;   // exponential fog towards the clear colour; 0 = none

    static Camera* main(World& world);

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    glm::mat4 viewProjection(float aspect) const { return projectionMatrix(aspect) * viewMatrix(); }
    Frustum frustum(float aspect) const { return Frustum(viewProjection(aspect)); }

    // The world's Screen, or the default 1280 x 720 when it has none.
    Screen screen() const;
    bool isBoxVisible(const BoxBounds& bounds) const { return frustum(screen().aspect()).intersectsBox(bounds); }

    // Pixels from the top-left corner of the screen in x and y; z is the distance in front of
    // the camera along its view axis (negative behind it).
    glm::vec3 worldToScreen(const glm::vec3& point) const { return worldToScreen(point, screen()); }
    glm::vec3 worldToScreen(const glm::vec3& point, const Screen& screen) const;
    // The ray from the near plane through a pixel (top-left origin).
    ViewRay screenToRay(const glm::vec2& pixel) const { return screenToRay(pixel, screen()); }
    ViewRay screenToRay(const glm::vec2& pixel, const Screen& screen) const;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Camera>& d);
};

}  // namespace engine
