#pragma once
// The base of the collider components: a shape on an object that bodies collide with, that
// queries find, and, as a trigger, that notices what enters it without pushing back.
//
// A collider takes part in the simulation while it is enabled and its object is active; it
// leaves when disabled, deactivated or destroyed. Its shape sits at `centre` in its object's
// frame, turns with the object and grows with the object's scale.
//
// What moves it:
// - on an object with a RigidBody, solid colliders are the body's shape and move with it;
// - every other collider follows its object's world transform each physics step, so colliders
//   that the game moves (a trigger parented to a fighter's hand) are where the object is;
// - colliders that belong to the same body (on its object or below it) never collide with
//   each other or with the body, and never trigger each other. Which body that is, is found
//   again when the collider's own parent changes; a change further up the tree is seen when
//   the collider is next enabled.
//
// Trigger colliders report, to the components of both objects, when another collider starts to
// overlap them (enter), every physics step while it does (stay), and when it stops (exit), as
// the collision matrix allows for the two objects' layers. A collider that leaves the
// simulation ends its overlaps without an exit.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct ColliderSlot;
}

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 centre{0.f};  // the shape's centre in the object's frame, before scale
    float friction = 0.5f;  // 0 … ; Bullet multiplies the two sides' values at a contact

    ~Collider() override;

    // The world box around the collider where its object stands now, in the simulation or not.
    Bounds bounds() const;
    // Whether the collider is in the physics world now (enabled, active, and a world exists).
    bool inSimulation() const { return slot_ != nullptr; }

    // The shape for an object of world scale `scale` (absolute values), with extents that
    // Bullet can use (at least ColliderGeometry::kMinExtent).
    virtual ColliderGeometry geometry(const glm::vec3& scale) const = 0;
    // Empty when the fields describe a usable shape; otherwise what is wrong, naming the field.
    virtual std::string fieldProblem() const = 0;

    static void describe(Describe<Collider>& d);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    detail::ColliderSlot* slot_ = nullptr;
    PhysicsWorld* system_ = nullptr;
};

}  // namespace engine
