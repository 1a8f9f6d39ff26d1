#include "game/decor/RotateAround_EG12.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "game/opponents/CameraFollow.h"

namespace game {

void RotateAround_EG12::setFollowEnabled(bool enabled) {
    if (auto* follow = component<CameraFollow>()) follow->setEnabled(enabled);
}

void RotateAround_EG12::onStart() {
    Check = true;
    // The follow camera has placed the rig behind the player by now (it starts first, being
    // earlier on the object) but turns it only in its frames: the orbit sets off with the
    // follow camera's view, and owns the rig until it hands it back.
    if (auto* follow = component<CameraFollow>()) {
        transform().setRotation(CameraFollow::orientation(follow->viewAngle));
        follow->setEnabled(false);
    }
}

void RotateAround_EG12::onFrame() {
    if (!Check) return;
    if (target) {
        // About the vertical through the target: position and facing turn together.
        const glm::vec3 centre = target->transform().position();
        // Never past one full turn: the hand-over runs after this frame's callbacks, and the
        // rig must come back to exactly where the follow camera left it.
        const float degrees = std::min(time().delta() * kDegreesPerSecond, 360.f - turned_);
        turned_ += degrees;
        const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f));
        transform().setPosition(centre + turn * (transform().position() - centre));
        transform().setRotation(glm::normalize(turn * transform().rotation()));
    }
    // One timer for the whole orbit: a timer per frame would keep handing over long after.
    if (!timerStarted_) {
        timerStarted_ = true;
        callLater("ResetValue", kOrbitSeconds);
    }
}

void RotateAround_EG12::ResetValue() {
    Check = false;
    cancelCalls("ResetValue");
    setFollowEnabled(true);
    setEnabled(false);
}

void RotateAround_EG12::describe(engine::Describe<RotateAround_EG12>& d) {
    d.field("target", &RotateAround_EG12::target)
        .field("Check", &RotateAround_EG12::Check)
        .method("ResetValue", &RotateAround_EG12::ResetValue);
}

}  // namespace game
