/*
 * Answers overlap and ray queries by handing Bullet a probe and collecting what it touches. Each
 * overlap query checks its input, resizes one of the reusable shapes and passes it to a shared
 * routine that runs a contact test and fills the member result list. The ray query builds its own
 * callback and reads the nearest hit from it. Both kinds filter candidates by layer and trigger
 * flag before the narrow phase, and turn Bullet objects back into colliders through their slots.
 * Because shapes, probe and list are shared, an overlap query overwrites the result of the one
 * before.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine::detail {

namespace {

bool passes(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    // An object's group holds the bit of its own layer, so this asks whether that layer is in the
    // query's mask. Triggers are told apart by their missing contact response.
    if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
    return triggers == QueryTriggers::Include ||
           static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
}

// Collects each collider that the probe overlaps, once.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& probe, LayerMask mask, QueryTriggers triggers,
                     std::vector<Collider*>& hits)
        : probe_(probe), mask_(mask), triggers_(triggers), hits_(hits) {}

    // Replaces Bullet's own test of group against mask, so the collision matrix plays no part in a
    // query.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return passes(proxy, mask_, triggers_); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet reports near misses within its contact margin too; only overlaps count.
        if (point.getDistance() > 0.f) return 0.f;
        // The probe may come as either side of the pair, so it is recognised by address; the child
        // index must be taken from the other side.
        const bool probeFirst = wrap0->getCollisionObject() == &probe_;
        Collider* hit = colliderOf(probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                   probeFirst ? index1 : index0);
        // A collider reports several points in a row; the last entry settles most repeats.
        if (hit && (hits_.empty() || hits_.back() != hit) && std::find(hits_.begin(), hits_.end(), hit) == hits_.end())
            hits_.push_back(hit);
        return 0.f;
    }

    const btCollisionObject& probe_;
    LayerMask mask_;
    QueryTriggers triggers_;
    std::vector<Collider*>& hits_;
};

// The nearest hit, with the compound child it was on.
struct NearestRayHit : btCollisionWorld::ClosestRayResultCallback {
    NearestRayHit(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggers triggers)
        : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return passes(proxy, mask_, triggers_); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Compound shapes name the child in the triangle index.
        childIndex_ = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    LayerMask mask_;
    QueryTriggers triggers_;
    int childIndex_ = -1;
};

// Resizes a box in place, as btBoxShape's constructor sizes it: the margin lies inside the
// box and is never more than a tenth of its smallest half extent.
void resize(btBoxShape& box, const btVector3& halfExtents) {
    const btScalar smallest = halfExtents[halfExtents.minAxis()];
    const btScalar margin = std::min(btScalar(CONVEX_DISTANCE_MARGIN), btScalar(0.1) * smallest);
    // The margin goes first, because setMargin itself adjusts the stored dimensions, which the
    // next line then replaces. Half extents (0.5, 0.1, 2) give a margin of min(0.04, 0.01) = 0.01
    // and stored dimensions (0.49, 0.09, 1.99).
    box.setMargin(margin);
    box.setImplicitShapeDimensions(halfExtents - btVector3(margin, margin, margin));
}

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

constexpr float kMaxRayDistance = 10000.f;  // beyond this, float precision of the hit suffers

}  // namespace

PhysicsQueries::ProbeCapsule::ProbeCapsule() : btCapsuleShape(0.5f, 1.f) {}

void PhysicsQueries::ProbeCapsule::resize(float radius, float halfSegment) {
    // A capsule's margin is its whole radius.
    m_implicitShapeDimensions.setValue(radius, halfSegment, radius);
    m_collisionMargin = radius;
}

PhysicsQueries::PhysicsQueries(btCollisionWorld& world)
    : world_(world), box_(btVector3(0.5f, 0.5f, 0.5f)), sphere_(0.5f) { hits_.reserve(64); }

std::span<Collider* const> PhysicsQueries::overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                                   QueryTriggers triggers) {
    // The probe is not added to the world: contactTest takes its box from the shape and pose given
    // here and compares it with the boxes in the broadphase, so those must be up to date for moved
    // objects to be found.
    hits_.clear();
    probe_.setCollisionShape(&shape);
    probe_.setWorldTransform(pose);
    OverlapCollector collector(probe_, mask, triggers, hits_);
    world_.contactTest(&probe_, collector);
    return hits_;
}

std::span<Collider* const> PhysicsQueries::overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                                      const glm::quat& rotation, LayerMask mask,
                                                      QueryTriggers triggers) {
    if (!finite(centre) || !finite(halfExtents) || glm::any(glm::lessThan(halfExtents, glm::vec3(0.f)))) {
        Log::error("overlapBox: the centre must be finite and the half extents 0 or more");
        // Bad input gives an empty result; without the clear, the hits of the previous query would
        // be returned.
        hits_.clear();
        return hits_;
    }
    resize(box_, toBullet(halfExtents));
    return overlap(box_, toBullet(centre, glm::normalize(rotation)), mask, triggers);
}

std::span<Collider* const> PhysicsQueries::overlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                         QueryTriggers triggers) {
    // Written as !(radius >= 0) so that NaN fails as well; infinity passes that test and is caught
    // by isfinite.
    if (!finite(centre) || !(radius >= 0.f) || !std::isfinite(radius)) {
        Log::error("overlapSphere: the centre must be finite and the radius 0 or more");
        hits_.clear();
        return hits_;
    }
    sphere_.setUnscaledRadius(radius);
    return overlap(sphere_, btTransform(btQuaternion::getIdentity(), toBullet(centre)), mask, triggers);
}

std::span<Collider* const> PhysicsQueries::overlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                                          LayerMask mask, QueryTriggers triggers) {
    if (!finite(p0) || !finite(p1) || !(radius >= 0.f) || !std::isfinite(radius)) {
        Log::error("overlapCapsule: the end points must be finite and the radius 0 or more");
        hits_.clear();
        return hits_;
    }
    // Bullet's capsule stands along y: turn y onto the segment.
    const glm::vec3 axis = p1 - p0;
    const float length = glm::length(axis);
    glm::quat turn(1.f, 0.f, 0.f, 0.f);
    // For end points that (nearly) coincide the division would blow up, so the turn stays the
    // identity and the capsule is in effect a sphere. From (0, 0, 0) to (2, 0, 0), y is turned
    // onto x, half the segment is 1 and the centre is (1, 0, 0).
    if (length > 1e-6f) turn = glm::rotation(glm::vec3(0.f, 1.f, 0.f), axis / length);
    capsule_.resize(radius, 0.5f * length);
    return overlap(capsule_, toBullet((p0 + p1) * 0.5f, turn), mask, triggers);
}

std::optional<RayHit> PhysicsQueries::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              LayerMask mask, QueryTriggers triggers) const {
    const float length = glm::length(direction);
    // Rejects a zero, NaN or infinite direction without logging. An infinite maxDistance is
    // accepted, since the next line caps it.
    if (!finite(origin) || !(length > 0.f) || !std::isfinite(length) || !(maxDistance > 0.f)) return std::nullopt;
    const float reach = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction / length * reach);
    NearestRayHit nearest(from, to, mask, triggers);
    // Picks Bullet's GJK cast for convex shapes in place of the default subsimplex cast, which is
    // faster but approximate.
    nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    Collider* collider = colliderOf(nearest.m_collisionObject, nearest.childIndex_);
    if (!collider) return std::nullopt;
    RayHit hit;
    hit.point = toGlm(nearest.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(nearest.m_hitNormalWorld));
    // The fraction runs along from–to, whose length is `reach`: 0.25 of a reach of 20 is a
    // distance of 5, whatever the length of `direction`.
    hit.distance = nearest.m_closestHitFraction * reach;
    hit.collider = collider;
    return hit;
}

}  // namespace engine::detail
