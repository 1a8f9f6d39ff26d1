#pragma once
// A capsule standing along its object's y axis: `height` is its full height, caps included,
// so a capsule of height 2 and radius 0.5 reaches 1 above and below its centre. A height
// below twice the radius gives a sphere. Scale: the radius follows the larger of x and z,
// the height follows y.
//
// Capsules have no friction by default: fighters stand on capsules, and a velocity the game
// sets on a fighter must be the velocity it moves with, not one that the ground brakes.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() { friction = 0.f; }

    float radius = 0.5f;
    float height = 2.f;

    ColliderGeometry geometry(const glm::vec3& scale) const override;
    std::string fieldProblem() const override;

    static void describe(Describe<CapsuleCollider>& d);
};

}  // namespace engine
