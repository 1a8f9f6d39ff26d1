/*
 * Leads from a Bullet collision object back to the slot it carries, and builds Bullet shapes from
 * collider geometry. The user index tells which slot type the user pointer holds, so it is checked
 * before the cast; an object with another index yields null.
 */
#include "engine/physics/PhysicsSlots.h"

#include "engine/physics/BulletMath.h"

namespace engine::detail {

ColliderSlot* slotOf(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kStandaloneSlot: return static_cast<ColliderSlot*>(object->getUserPointer());
        case kBodySlot: {
            const auto* body = static_cast<const BodySlot*>(object->getUserPointer());
            // A body hit that names no child (-1) or one beyond the list has no collider to
            // report.
            if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) return nullptr;
            return body->children[static_cast<std::size_t>(childIndex)];
        }
        default: return nullptr;
    }
}

Collider* colliderOf(const btCollisionObject* object, int childIndex) {
    const ColliderSlot* slot = slotOf(object, childIndex);
    return slot ? slot->collider : nullptr;
}

BodySlot* ownerOf(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
        case kStandaloneSlot: return static_cast<const ColliderSlot*>(object->getUserPointer())->owner;
        case kBodySlot: return static_cast<BodySlot*>(object->getUserPointer());
        default: return nullptr;
    }
}

std::unique_ptr<btConvexShape> makeShape(const ColliderGeometry& g) {
    switch (g.kind) {
        case ShapeKind::Box: return std::make_unique<btBoxShape>(toBullet(g.halfExtents));
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(g.radius);
        // Bullet wants the full distance between the cap centres: a halfSegment of 0.5 is passed
        // as 1.
        case ShapeKind::Capsule: return std::make_unique<btCapsuleShape>(g.radius, 2.f * g.halfSegment);
    }
    return nullptr;
}

}  // namespace engine::detail
