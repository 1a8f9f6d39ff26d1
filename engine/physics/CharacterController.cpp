/*
 * Moves a capsule by convex sweeps and writes where it ends up to the object's transform. move()
 * works in a fixed order: lift by the step height, slide sideways, then rise or drop, each stage
 * starting where the one before ended. slide() calls sweep() repeatedly to spend a motion along
 * the surfaces it meets, and sweep() uses NearestSolid to decide which hits count. touched_ is
 * cleared when move() begins and gathers flags until it returns.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Services.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
// Shorter lengths count as no motion, which also keeps slide() from dividing by zero.
constexpr float kMinMove = 1e-5f;

bool isOnOrBelow(const Object& object, const Object& root) {
    for (const Object* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// The nearest solid collider along the sweep, skipping the character's own colliders.
struct NearestSolid : btCollisionWorld::ClosestConvexResultCallback {
    NearestSolid(const btVector3& from, const btVector3& to, LayerMask mask, const Object& self)
        : ClosestConvexResultCallback(from, to), mask_(mask), self_(self) {}

    // Tests the other object's layer bit against mask_ alone, without consulting that object's own
    // mask. Objects without contact response, such as triggers, do not block.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask_) == 0) return false;
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet reports the index of the child that was hit in
        // m_triangleIndex.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const Collider* collider = detail::colliderOf(result.m_hitCollisionObject, child);
        // Skipping the base call leaves the closest fraction unchanged, so the character's own
        // collider cannot hide a wall behind it.
        if (!collider || isOnOrBelow(collider->object(), self_)) return 1.f;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    LayerMask mask_;
    const Object& self_;
};

}  // namespace

struct CharacterController::Sweep {
    float distance = 0.f;  // free travel along the direction
    glm::vec3 normal{0.f};
    bool hit = false;
};

CharacterController::Sweep CharacterController::sweep(PhysicsWorld& physics, const glm::vec3& from,
                                                      const glm::vec3& direction, float distance) const {
    Sweep out;
    out.distance = distance;
    if (distance < kMinMove) return out;
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    const float r = std::max(radius * std::max(scale.x, scale.z), 1e-3f);
    // Bullet's capsule height leaves out the caps. Height 1.8 and radius 0.4 at scale 1 give 0.9 -
    // 0.4 = 0.5, so the shape gets a height of 1.0.
    const float halfSegment = std::max(0.5f * height * scale.y - r, 0.f);
    btCapsuleShape shape(r, 2.f * halfSegment);
    const btTransform start(btQuaternion::getIdentity(), detail::toBullet(from));
    const btTransform end(btQuaternion::getIdentity(), detail::toBullet(from + direction * distance));

    const int layer = object().layer();
    const LayerMask mask = collisionMask & physics.collisionMatrix().row(layer);
    NearestSolid nearest(start.getOrigin(), end.getOrigin(), mask, object());
    physics.bulletWorld().convexSweepTest(&shape, start, end, nearest);
    if (!nearest.hasHit()) return out;
    out.hit = true;
    out.distance = nearest.m_closestHitFraction * distance;
    glm::vec3 n = detail::toGlm(nearest.m_hitNormalWorld);
    const float length = glm::length(n);
    // A zero normal cannot be normalised, so the reversed direction of travel takes its place.
    n = length > 0.f ? n / length : -direction;
    out.normal = glm::dot(n, direction) > 0.f ? -n : n;  // facing the mover
    return out;
}

glm::vec3 CharacterController::slide(PhysicsWorld& physics, glm::vec3 position, glm::vec3 motion, bool flattenNormals) {
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(motion);
        if (length < kMinMove) break;
        const glm::vec3 direction = motion / length;
        // Looks skinWidth beyond the motion so that the gap is kept. With a motion of 1, a skin of
        // 0.02 and a hit at 0.5, the capsule travels 0.48 and 0.52 is left to slide.
        const Sweep s = sweep(physics, position, direction, length + skinWidth);
        if (!s.hit) {
            position += motion;
            break;
        }
        const float travel = std::max(s.distance - skinWidth, 0.f);
        position += direction * std::min(travel, length);
        glm::vec3 rest = direction * std::max(length - travel, 0.f);
        glm::vec3 n = s.normal;
        // Walking into a wall or a ledge's edge slides along it, never up it.
        if (flattenNormals) {
            n.y = 0.f;
            const float nl = glm::length(n);
            // A nearly vertical normal has no horizontal direction to slide against, so the rest
            // of the motion is dropped.
            if (nl < kMinMove) break;
            n /= nl;
            touched_ |= Sides;
        } else {
            touched_ |= n.y < 0.f ? Above : Sides;
        }
        // Removes the part that runs into the surface: (0.3, 0, 0.4) against the normal (-1, 0, 0)
        // leaves (0, 0, 0.4).
        rest -= n * glm::dot(rest, n);
        motion = rest;
    }
    return position;
}

std::uint8_t CharacterController::move(const glm::vec3& motion) {
    touched_ = None;
    auto* physics = services().get<PhysicsWorld>();
    if (!physics) {
        transform().translate(motion);
        return touched_;
    }
    // The sweeps track the capsule's centre, not the object's origin; the same offset is taken off
    // again at the end.
    const glm::vec3 offset = transform().rotation() * (centre * transform().lossyScale());
    glm::vec3 position = transform().position() + offset;
    const glm::vec3 up(0.f, 1.f, 0.f);
    const glm::vec3 horizontal(motion.x, 0.f, motion.z);
    const bool walking = glm::length(horizontal) >= kMinMove;

    // 1. Up by the step height (as far as the ceiling lets), so that a ledge is walked over.
    float lifted = 0.f;
    if (walking && stepOffset > 0.f) {
        const Sweep s = sweep(*physics, position, up, stepOffset + skinWidth);
        // A ceiling hit at 0.12 with a skin of 0.02 allows a lift of 0.1; with no hit the result
        // is the full stepOffset.
        lifted = std::max(std::min(s.distance - skinWidth, stepOffset), 0.f);
        position += up * lifted;
    }
    // 2. Across, sliding along walls.
    position = slide(*physics, position, horizontal, true);
    // 3. Up by a rising motion, or down by the lift plus a falling one, onto the ground.
    if (motion.y > 0.f) position = slide(*physics, position, up * motion.y, false);
    // Takes the lift back along with the fall. A lift of 0.3 and a fall of 0.05 make 0.35; flat
    // ground is then met at 0.32, and the capsule comes down 0.3, keeping its skin of 0.02.
    const float drop = lifted + std::max(-motion.y, 0.f);
    if (drop > 0.f) {
        const Sweep s = sweep(*physics, position, -up, drop + skinWidth);
        if (s.hit) {
            position -= up * std::min(std::max(s.distance - skinWidth, 0.f), drop);
            // The normal's y is the cosine of the slope. At a limit of 45 degrees minUp is about
            // 0.707, so a 30 degree slope (0.866) sets Below and a 60 degree one (0.5) sets Sides.
            const float minUp = std::cos(glm::radians(slopeLimit));
            touched_ |= s.normal.y >= minUp ? Below : Sides;
        } else {
            position -= up * drop;
        }
    }
    transform().setPosition(position - offset);
    return touched_;
}

void CharacterController::describe(Describe<CharacterController>& d) {
    d.field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("centre", &CharacterController::centre)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("skinWidth", &CharacterController::skinWidth);
}

}  // namespace engine
