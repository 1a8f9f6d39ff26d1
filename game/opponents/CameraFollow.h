#pragma once
// The fight camera's rig: follows the player's fighter along the fight line, damped per axis
// and held between two x limits (or stopped at the barrier of the running wave's area), and
// looks along -z, tilted by viewAngle. The camera itself (with its shake) is a child of this
// object, so that the shake's local offsets ride on the follow.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"

namespace game {

class CameraFollow : public engine::Component {
public:
    engine::ObjectRef target;
    float distanceToTarget = 5.f;  // the camera's z: the target's z + this
    float heightOffset = 5.f;      // the camera's y is the target's y minus this
    float viewAngle = 10.f;
    glm::vec3 AdditionalOffset{0.f};
    bool FollowZAxis = false;
    float DampX = 3.f;
    float DampY = 3.f;
    float DampZ = 3.f;
    float MinLeft = 0.f;   // upper limit of x
    float MaxRight = 0.f;  // lower limit of x when no wave area applies
    bool UseWaveAreaCollider = false;
    engine::Ref<engine::BoxCollider> CurrentAreaCollider;
    float AreaColliderViewOffset = 0.f;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void SetPlayerAsTarget();
    // Where along the fight line the rig may stand when it wants to be at x: between its
    // limits, and not past the running wave's stop.
    float reachableX(float x) const;

    // The rig's orientation for a view angle: a half turn about (0, 180, viewAngle).
    static glm::quat orientation(float viewAngle);

    static void describe(engine::Describe<CameraFollow>& d);

private:
    void placeAtTarget();
    bool placed_ = false;
};

}  // namespace game
