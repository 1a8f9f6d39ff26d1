#pragma once
// A steady spin about the vertical axis, 100 degrees a second (pickups, fans, signs).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class Rotate : public engine::Component {
public:
    glm::vec3 angle{0.f};  // Euler angles in degrees, taken from the object at start

    static constexpr float kDegreesPerSecond = 100.f;

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<Rotate>& d);
};

}  // namespace game
