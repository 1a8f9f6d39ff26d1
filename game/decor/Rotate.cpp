#include "game/decor/Rotate.h"

#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::onStart() { angle = engine::Transform::toEuler(transform().localRotation()); }

void Rotate::onFrame() {
    // Kept within a turn so that a long spin does not lose precision.
    angle.y = std::fmod(angle.y + time().delta() * kDegreesPerSecond, 360.f);
    transform().setLocalRotation(engine::Transform::fromEuler(angle));
}

void Rotate::describe(engine::Describe<Rotate>& d) {
    d.field("angle", &Rotate::angle);
}

}  // namespace game
