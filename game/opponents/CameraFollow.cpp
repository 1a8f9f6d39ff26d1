/*
 * Places the rig straight at the target once, from onCreate or, if no fighter existed yet, from
 * onStart. After that onFrame closes part of the remaining gap each frame and passes x through
 * reachableX. Without a target onFrame leaves the rig where it is and does not search for one.
 */
#include "game/opponents/CameraFollow.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"

namespace game {

glm::quat CameraFollow::orientation(float viewAngle) {
    // glm's constructor takes w first, so w = 0 makes this a half turn. viewAngle is not the tilt
    // in degrees: 10 tilts by 2 * atan(10 / 180), about 6.4 degrees.
    return glm::normalize(glm::quat(0.f, 0.f, 180.f, viewAngle));
}

void CameraFollow::SetPlayerAsTarget() {
    if (engine::Object* player = objects().findWithTag("Player")) target = player->ref();
}

void CameraFollow::placeAtTarget() {
    if (!target) SetPlayerAsTarget();
    if (!target) return;
    const glm::vec3 t = target->transform().position();
    transform().setPosition({t.x, t.y - heightOffset, t.z + distanceToTarget});
    placed_ = true;
}

void CameraFollow::onCreate() { placeAtTarget(); }

void CameraFollow::onStart() {
    // The fight bootstrap creates the camera before the spawn point creates the fighter: by
    // the first frame the fighter is there to be found.
    if (!placed_) placeAtTarget();
}

void CameraFollow::onFrame() {
    if (!target) return;
    const glm::vec3 p = transform().position();
    const glm::vec3 t = target->transform().position();
    const float dt = time().delta();
    // The share of the gap to close: 3 * 0.02 s gives 0.06. The clamp to 1 keeps a long frame from
    // overshooting the target.
    const float kx = std::clamp(DampX * dt, 0.f, 1.f);
    const float ky = std::clamp(DampY * dt, 0.f, 1.f);

    // Without FollowZAxis this fixed world value is used, whatever the target's z.
    float z = distanceToTarget;
    if (FollowZAxis) {
        const float kz = std::clamp(DampZ * dt, 0.f, 1.f);
        z = p.z + ((t.z + distanceToTarget) - p.z) * kz;
    }

    if (!CurrentAreaCollider) UseWaveAreaCollider = false;
    const float x = reachableX(p.x + (t.x - p.x) * kx);
    const float y = p.y + ((t.y - heightOffset) - p.y) * ky;

    transform().setPosition(glm::vec3(x, y, z) + AdditionalOffset);
    transform().setRotation(orientation(viewAngle));
}

// The wave's barrier replaces MaxRight as the lower limit: with the collider at x = -4 and a view
// offset of 1 the limit is -3, so a wish for -5 returns -3.
float CameraFollow::reachableX(float x) const {
    float lower = MaxRight;
    if (UseWaveAreaCollider && CurrentAreaCollider)
        lower = CurrentAreaCollider->object().transform().position().x + AreaColliderViewOffset;
    return x < lower ? lower : std::min(x, MinLeft);
}

void CameraFollow::describe(engine::Describe<CameraFollow>& d) {
    d.field("target", &CameraFollow::target)
        .field("distanceToTarget", &CameraFollow::distanceToTarget)
        .field("heightOffset", &CameraFollow::heightOffset)
        .field("viewAngle", &CameraFollow::viewAngle)
        .field("AdditionalOffset", &CameraFollow::AdditionalOffset)
        .field("FollowZAxis", &CameraFollow::FollowZAxis)
        .field("DampX", &CameraFollow::DampX)
        .field("DampY", &CameraFollow::DampY)
        .field("DampZ", &CameraFollow::DampZ)
        .field("MinLeft", &CameraFollow::MinLeft)
        .field("MaxRight", &CameraFollow::MaxRight)
        .field("UseWaveAreaCollider", &CameraFollow::UseWaveAreaCollider)
        .field("CurrentAreaCollider", &CameraFollow::CurrentAreaCollider)
        .field("AreaColliderViewOffset", &CameraFollow::AreaColliderViewOffset)
        .method("SetPlayerAsTarget", &CameraFollow::SetPlayerAsTarget);
}

}  // namespace game
