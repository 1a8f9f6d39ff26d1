/*
 * Turns the object a little each frame, in proportion to frame time.
 */
#include "game/decor/Weapn_Rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Weapn_Rotator::onFrame() {
    const glm::quat turn = glm::angleAxis(glm::radians(time().delta() * kDegreesPerSecond), glm::vec3(0.f, 1.f, 0.f));
    // Multiplying on the right uses the object's own axis.
    transform().setLocalRotation(glm::normalize(transform().localRotation() * turn));
}

}  // namespace game
