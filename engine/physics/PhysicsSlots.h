#pragma once
// The Bullet side of the physics components (internal to engine/physics). The physics world
// owns one slot per registered collider and body; the component points at its slot.
//
// A collider is placed either as a child of its body's compound shape (a solid collider on a
// body's own object) or as a collision object of its own ("standalone": static colliders,
// triggers, colliders that follow a moving object). Bullet collision objects carry their slot
// in the user pointer and its kind in the user index, so that a hit found by Bullet leads back
// to the component.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ColliderGeometry.h"

namespace engine {
class Collider;
class Object;
class RigidBody;
}  // namespace engine

namespace engine::detail {

struct BodySlot;

enum SlotKind : int { kStandaloneSlot = 1, kBodySlot = 2 };

struct BodySettings {
    float mass = 1.f;
    bool useGravity = true;
    bool kinematic = false;
    bool freezeRotation = false;
    float drag = 0.f;
    bool operator==(const BodySettings&) const = default;
};

struct ColliderSlot {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // registration order: deterministic ordering of trigger pairs
    std::size_t index = 0;     // in the physics world's list

    // The body this collider belongs to: the one whose compound it is part of, or the nearest
    // body on its object or above it that it follows. Null for a free collider.
    BodySlot* owner = nullptr;
    const Object* parent = nullptr;  // the object's parent when placed; a change re-places it

    // What the Bullet side was built from; compared every step.
    ColliderGeometry geometry;
    int layer = 0;
    bool trigger = false;
    float friction = 0.f;
    glm::vec3 position{0.f};  // the object's world pose last given to Bullet (standalone)
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};

    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone only
    int childIndex = -1;                         // in the owner's compound, or -1

    bool placed() const { return object != nullptr || childIndex >= 0; }
    bool standalone() const { return object != nullptr; }
};

struct BodySlot {
    RigidBody* body = nullptr;
    std::uint64_t serial = 0;
    std::size_t index = 0;

    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderSlot*> children;  // compound child i is children[i]
    bool inWorld = false;

    BodySettings settings;
    int layer = 0;
    glm::vec3 scale{1.f};
    glm::vec3 writtenPosition{0.f};  // the object's pose as the last step left it
    glm::quat writtenRotation{1.f, 0.f, 0.f, 0.f};
};

// The collider behind a Bullet hit: `childIndex` is the compound child for bodies.
ColliderSlot* slotOf(const btCollisionObject* object, int childIndex);
Collider* colliderOf(const btCollisionObject* object, int childIndex);
// The body that a Bullet collision object belongs to (null for free colliders).
BodySlot* ownerOf(const btCollisionObject* object);
// A Bullet shape for a collider's geometry, centred on its own origin.
std::unique_ptr<btConvexShape> makeShape(const ColliderGeometry& geometry);

}  // namespace engine::detail
