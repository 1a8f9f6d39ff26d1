#pragma once
// Overlap and ray queries on a Bullet collision world (internal to engine/physics; the game
// asks through PhysicsWorld). The query shapes, the probe object and the result list are made
// once and reused, so that a query allocates nothing once the list has grown to its size:
// Bullet's own broadphase walk and narrow-phase tests do the work.
#include <optional>
#include <span>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsQuery.h"

namespace engine::detail {

class PhysicsQueries {
public:
    explicit PhysicsQueries(btCollisionWorld& world);
    PhysicsQueries(const PhysicsQueries&) = delete;
    PhysicsQueries& operator=(const PhysicsQueries&) = delete;

    // Each returns the colliders whose shapes overlap (touching counts), valid until the next query.
    std::span<Collider* const> overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                          const glm::quat& rotation, LayerMask mask, QueryTriggers triggers);
    std::span<Collider* const> overlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                             QueryTriggers triggers);
    std::span<Collider* const> overlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius, LayerMask mask,
                                              QueryTriggers triggers);
    std::optional<RayHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  LayerMask mask, QueryTriggers triggers) const;

private:
    // A capsule whose size changes in place, query after query (Bullet has no setter for it).
    struct ProbeCapsule : btCapsuleShape {
        ProbeCapsule();
        void resize(float radius, float halfSegment);
    };

    std::span<Collider* const> overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                       QueryTriggers triggers);

    btCollisionWorld& world_;
    btBoxShape box_;
    btSphereShape sphere_;
    ProbeCapsule capsule_;
    btCollisionObject probe_;
    std::vector<Collider*> hits_;
};

}  // namespace engine::detail
