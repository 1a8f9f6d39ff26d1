/*
 * Mirrors colliders and rigid bodies into a Bullet world and carries the results back to their
 * objects. A solid collider on a body's own object becomes part of that body's compound shape; the
 * others become static collision objects that are moved along with their transforms. A step
 * compares the components with what Bullet was last given, pushes the differences, runs Bullet
 * once, writes the body poses back, then finds trigger overlaps and delivers their events. The
 * last written pose kept in each body slot separates a move made by the game from one made by the
 * simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using detail::BodySlot;
using detail::ColliderSlot;
using detail::toBullet;
using detail::toGlm;

namespace {

// An index outside the table falls back to Default; left as it is, its matrix row would be 0 and
// the object would collide with nothing.
int layerOf(const Object& object) {
    const int layer = object.layer();
    return layer >= 0 && layer < kLayerCount ? layer : layer::Default;
}

// Bullet keeps group and mask in ints; the bits are what matter.
int asFilter(LayerMask mask) { return static_cast<int>(mask); }

detail::BodySettings settingsOf(const RigidBody& body) {
    return {body.mass, body.useGravity, body.kinematic, body.freezeRotation, body.drag};
}

// Mirrored objects have negative scale; a shape's size needs the magnitude, so -2 counts as 2.
glm::vec3 worldScale(const Object& object) { return glm::abs(object.transform().lossyScale()); }

void reportProblem(const Collider& collider) {
    if (const std::string problem = collider.fieldProblem(); !problem.empty())
        Log::error(collider.type().name() + " on '" + collider.object().name() + "': " + problem);
}

template <class Slot>
void eraseSlot(std::vector<std::unique_ptr<Slot>>& slots, Slot& slot) {
    // Swap with the last so that removal is O(1); the order of the rest stays deterministic.
    const std::size_t at = slot.index;
    // Removing index 1 of four moves the slot at 3 to 1 and corrects its index. The slots stay
    // where they are on the heap, so the pointers held by components and Bullet remain good. The
    // pop destroys `slot`, which must not be used afterwards.
    if (at + 1 != slots.size()) {
        std::swap(slots[at], slots.back());
        slots[at]->index = at;
    }
    slots.pop_back();
}

}  // namespace

// ---------------------------------------------------------------- life

PhysicsWorld::PhysicsWorld()
    : scene_(std::make_unique<detail::BulletScene>()),
      queries_(std::make_unique<detail::PhysicsQueries>(scene_->world())) {
    events_.reserve(32);
    scratch_.reserve(32);
}

PhysicsWorld::PhysicsWorld(World& world) : PhysicsWorld() {
    const auto file = world.resources().root() / "physics.json";
    // Loaded before attaching, because attaching adds objects to Bullet with masks taken from the
    // matrix.
    if (std::filesystem::exists(file)) matrix_ = CollisionMatrix::load(file, "assets/physics.json");
    attach(world);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& slot : colliders_) {
        // Bullet holds plain pointers to these objects, so they leave its world before their slots
        // are freed. Clearing the components' pointers makes a later remove return at once.
        if (slot->object) scene_->world().removeCollisionObject(slot->object.get());
        slot->collider->slot_ = nullptr;
        slot->collider->system_ = nullptr;
    }
    for (auto& body : bodies_) {
        if (body->inWorld) scene_->world().removeRigidBody(body->rigid.get());
        body->body->slot_ = nullptr;
        body->body->system_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

void PhysicsWorld::attach(World& world) {
    if (world_) return;
    // Set before the loops: each add below calls attach again, which must return at the check
    // above instead of starting over.
    world_ = &world;
    // Components enabled before this system was added join now; bodies first, so that their
    // colliders go straight into their shapes.
    for (RigidBody* body : world.findAll<RigidBody>())
        if (body->enabled()) add(*body);
    for (Collider* collider : world.findAll<Collider>())
        if (collider->enabled()) add(*collider);
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() { return scene_->world(); }

// ---------------------------------------------------------------- components joining and leaving

void PhysicsWorld::add(Collider& collider) {
    if (collider.slot_) return;
    // The first add may attach the whole world, and that can register this very collider; the
    // check after it prevents a second slot.
    attach(collider.world());
    if (collider.slot_) return;  // adopted by attach
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    slot->serial = nextSerial_++;
    slot->index = colliders_.size();
    collider.slot_ = slot.get();
    collider.system_ = this;
    colliders_.push_back(std::move(slot));
    place(*collider.slot_);
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderSlot* slot = collider.slot_;
    if (!slot) return;
    // Taken off Bullet and out of any compound first, while the slot that both point at still
    // exists. The serial is read from the slot too, so eraseSlot comes last.
    unplace(*slot);
    triggerPairs_.forget(slot->serial);
    collider.slot_ = nullptr;
    collider.system_ = nullptr;
    eraseSlot(colliders_, *slot);
}

void PhysicsWorld::add(RigidBody& body) {
    if (body.slot_) return;
    attach(body.world());
    if (body.slot_) return;
    Object& object = body.object();
    // This body has no slot yet, so bodyOn can find just another one. The extra body is left
    // without a slot, and so takes no part in the step.
    if (bodyOn(object)) {
        Log::warning("'" + object.name() + "' has more than one RigidBody; only the first takes part in physics");
        return;
    }
    auto slot = std::make_unique<BodySlot>();
    slot->body = &body;
    slot->serial = nextSerial_++;
    slot->index = bodies_.size();
    // Without a motion state the pose is read from and written to the body directly. The mass of 1
    // and the null shape are placeholders that rebuildBody replaces before the body enters the
    // world.
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, nullptr);
    slot->rigid = std::make_unique<btRigidBody>(info);
    slot->rigid->setUserPointer(slot.get());
    slot->rigid->setUserIndex(detail::kBodySlot);
    slot->rigid->setLinearVelocity(toBullet(body.velocity_));
    body.slot_ = slot.get();
    body.system_ = this;
    BodySlot& ref = *slot;
    bodies_.push_back(std::move(slot));

    const Transform& t = object.transform();
    // The pose is set before rebuildBody adds the body to the world, so that it enters the
    // broadphase at the right place.
    teleport(ref, t.position(), t.rotation());
    rebuildBody(ref);
    // Solid colliders on the object become the body's shape; colliders below it follow it.
    refreshOwnership(object);
}

void PhysicsWorld::remove(RigidBody& body) {
    BodySlot* slot = body.slot_;
    if (!slot) return;
    if (slot->inWorld) scene_->world().removeRigidBody(slot->rigid.get());
    slot->inWorld = false;
    // Keeps the simulated velocity in the component, from which add() starts the body if it joins
    // again. The slot pointer is cleared next, so that bodyOn no longer finds this body while its
    // colliders look for a new owner.
    if (!body.kinematic) body.velocity_ = toGlm(slot->rigid->getLinearVelocity());
    body.slot_ = nullptr;
    body.system_ = nullptr;
    // Its colliders stand alone now, and the colliders that followed it follow the next body up.
    for (ColliderSlot* child : slot->children) {
        // Detached by hand, as unplace would rebuild this body for each child. With no object and
        // no child index they count as unplaced, so refreshOwnership gives each a new place.
        child->childIndex = -1;
        child->owner = nullptr;
    }
    slot->children.clear();
    refreshOwnership(body.object());
    // Freed last: until refreshOwnership has re-placed them, the colliders that followed this body
    // still point at its slot.
    eraseSlot(bodies_, *slot);
}

BodySlot* PhysicsWorld::bodyOn(const Object& object) const {
    for (const auto& component : object.components())
        if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->slot_) return body->slot_;
    return nullptr;
}

// The search begins at the object itself, so a trigger on a body's own object belongs to that
// body.
BodySlot* PhysicsWorld::nearestBody(const Object& object) const {
    for (const Object* o = &object; o; o = o->parent())
        if (BodySlot* body = bodyOn(*o)) return body;
    return nullptr;
}

// Compares where each registered collider on the object and below it is with where it should be,
// and re-places those that differ. Colliders under a deeper body keep it, since nearestBody meets
// that one first on its way up.
void PhysicsWorld::refreshOwnership(Object& root) {
    for (const auto& component : root.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->slot_) continue;
        ColliderSlot& slot = *collider->slot_;
        BodySlot* own = bodyOn(root);
        const bool wantCompound = own && !collider->isTrigger;
        BodySlot* wantOwner = wantCompound ? own : nearestBody(root);
        const bool inCompound = slot.placed() && !slot.standalone();
        if (!slot.placed() || inCompound != wantCompound || slot.owner != wantOwner) {
            if (slot.placed()) unplace(slot);
            place(slot);
        }
    }
    for (Object* child : root.children()) refreshOwnership(*child);
}

// ---------------------------------------------------------------- Bullet objects

void PhysicsWorld::place(ColliderSlot& slot) {
    Collider& collider = *slot.collider;
    const Object& object = collider.object();
    slot.trigger = collider.isTrigger;
    slot.friction = std::max(collider.friction, 0.f);
    slot.layer = layerOf(object);
    slot.parent = object.parent();

    // rebuildBody gives the slot its geometry, shape and child index, so nothing more is needed
    // for a solid collider on a body's object.
    if (BodySlot* own = bodyOn(object); own && !slot.trigger) {
        slot.owner = own;
        own->children.push_back(&slot);
        rebuildBody(*own);
        return;
    }

    reportProblem(collider);
    slot.owner = nearestBody(object);
    slot.geometry = collider.geometry(worldScale(object));
    slot.shape = detail::makeShape(slot.geometry);
    slot.object = std::make_unique<btCollisionObject>();
    btCollisionObject& bullet = *slot.object;
    bullet.setCollisionShape(slot.shape.get());
    bullet.setUserPointer(&slot);
    bullet.setUserIndex(detail::kStandaloneSlot);
    // Without contact response a trigger still takes part in contact tests but pushes nothing.
    bullet.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (slot.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    bullet.setFriction(slot.friction);
    bullet.setRestitution(0.f);
    // Never simulated itself: Bullet skips it when refreshing boxes, and we refresh it on moves.
    bullet.setActivationState(ISLAND_SLEEPING);
    const Transform& t = object.transform();
    slot.position = t.position();
    slot.rotation = t.rotation();
    // The offset is in the object's frame, so it is turned before it is added; the slot keeps the
    // object's pose, not the shape's centre, because follow compares against the object.
    bullet.setWorldTransform(toBullet(slot.position + slot.rotation * slot.geometry.offset, slot.rotation));
    // The group is the layer's own bit and the mask its matrix row. Bullet's usual filter asks
    // both objects, and they agree because the matrix is symmetric.
    scene_->world().addCollisionObject(&bullet, asFilter(maskOf(slot.layer)), asFilter(matrix_.row(slot.layer)));
}

void PhysicsWorld::unplace(ColliderSlot& slot) {
    if (slot.object) {
        // Undone from the outside in: the world points at the object, and the object at the shape.
        scene_->world().removeCollisionObject(slot.object.get());
        slot.object.reset();
        slot.shape.reset();
    } else if (slot.childIndex >= 0 && slot.owner) {
        BodySlot& body = *slot.owner;
        // Later children move down by one, and the rebuild numbers them afresh: taking the second
        // of three makes the third child 1.
        std::erase(body.children, &slot);
        slot.childIndex = -1;
        rebuildBody(body);
        slot.shape.reset();  // only now: the old compound pointed at it until the rebuild
    }
    slot.owner = nullptr;
}

// Builds a new compound from the current children and puts the body back into the world through
// applySettings. Run it after each change to `children`, since the child indices are assigned
// here.
void PhysicsWorld::rebuildBody(BodySlot& body) {
    // Out of the world first, because the old child shapes are freed in the loop while the old
    // compound still points at them.
    if (body.inWorld) scene_->world().removeRigidBody(body.rigid.get());
    body.inWorld = false;
    const Object& object = body.body->object();
    const glm::vec3 scale = worldScale(object);
    // The false leaves out the compound's own bounding tree. The second argument just reserves
    // room for the children.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.children.size()));
    for (std::size_t i = 0; i < body.children.size(); ++i) {
        ColliderSlot& child = *body.children[i];
        reportProblem(*child.collider);
        child.geometry = child.collider->geometry(scale);
        child.friction = std::max(child.collider->friction, 0.f);
        child.trigger = false;
        child.layer = layerOf(object);
        child.parent = object.parent();
        child.childIndex = static_cast<int>(i);
        child.shape = detail::makeShape(child.geometry);
        btTransform offset(btQuaternion::getIdentity(), toBullet(child.geometry.offset));
        // Added in list order, so that compound child i is children[i]; slotOf relies on this to
        // turn a hit into a collider.
        compound->addChildShape(offset, child.shape.get());
    }
    body.scale = scale;
    // The body is switched to the new compound before the assignment below frees the old one.
    body.rigid->setCollisionShape(compound.get());
    body.shape = std::move(compound);
    applySettings(body);
}

// Gives Bullet the component's settings and adds the body again. The body has to leave the world
// for this, because the layer's group and mask are passed when it is added. It needs the shape to
// be in place, as the inertia is computed from it.
void PhysicsWorld::applySettings(BodySlot& body) {
    if (body.inWorld) scene_->world().removeRigidBody(body.rigid.get());
    body.inWorld = false;
    const RigidBody& component = *body.body;
    const Object& object = component.object();
    const detail::BodySettings settings = settingsOf(component);
    btRigidBody& rigid = *body.rigid;

    float mass = settings.mass;
    // Also catches NaN and infinity. A mass of 0 must not get through, since Bullet would treat
    // the body as immovable.
    if (!settings.kinematic && !(mass > 0.f && std::isfinite(mass))) {
        Log::error(fmt::format("RigidBody on '{}': mass must be above 0 (got {}); using 1", object.name(), mass));
        mass = 1.f;
    }
    if (settings.kinematic) mass = 0.f;
    btVector3 inertia(0.f, 0.f, 0.f);
    // When the rotation is frozen the inertia stays zero, which Bullet takes as an inverse inertia
    // of zero: no torque turns the body.
    if (mass > 0.f && !settings.freezeRotation) body.shape->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // setMassProps marks a massless body static; a kinematic one must stay on Bullet's list of
    // moving bodies, where its motion is turned into a velocity each step.
    int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (settings.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    rigid.setAngularFactor(settings.freezeRotation ? 0.f : 1.f);
    // The angular factor stops new spin; spin that the body already has must be cleared here.
    if (settings.freezeRotation) rigid.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    const float drag = std::isfinite(settings.drag) ? std::max(settings.drag, 0.f) : 0.f;
    // A drag of 0.5 gives d = 1 − e^−0.5 ≈ 0.39, so after one second about 0.61 of the velocity is
    // left, and after t seconds e^(−0.5·t), however long the steps are.
    rigid.setDamping(1.f - std::exp(-drag), 0.f);  // Bullet keeps (1 − d)^t of the velocity

    float friction = body.children.empty() ? 0.5f : body.children.front()->friction;
    // Bullet has one friction value per body, so the lowest among its colliders counts: 0.2 and
    // 0.6 give 0.2. A body without colliders gets 0.5.
    for (const ColliderSlot* child : body.children) friction = std::min(friction, child->friction);
    rigid.setFriction(friction);
    rigid.setRestitution(0.f);

    // Without this flag addRigidBody would overwrite the gravity set on the next line with the
    // world's. That line in turn must follow setMassProps, because Bullet stores gravity as a
    // force scaled by the mass.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(settings.useGravity && !settings.kinematic ? toBullet(gravity()) : btVector3(0.f, 0.f, 0.f));
    rigid.updateInertiaTensor();
    // The body does not fall asleep, so it needs no waking when its support is taken away or its
    // velocity is changed.
    rigid.forceActivationState(DISABLE_DEACTIVATION);

    // The settings are kept as the component has them, not as corrected: a mass of -1 compares
    // equal in the next step, so it does not cause a new error and a re-add every time.
    body.settings = settings;
    body.layer = layerOf(object);
    scene_->world().addRigidBody(&rigid, asFilter(maskOf(body.layer)), asFilter(matrix_.row(body.layer)));
    body.inWorld = true;
}

// Sets the pose outright and leaves the velocity alone. The pose is recorded as written, so that
// the next sync does not take it for another move.
void PhysicsWorld::teleport(BodySlot& body, const glm::vec3& position, const glm::quat& rotation) {
    btRigidBody& rigid = *body.rigid;
    const btTransform pose = toBullet(position, rotation);
    rigid.setWorldTransform(pose);
    // Also the previous pose: a teleport is not a motion, not even for a kinematic body.
    rigid.setInterpolationWorldTransform(pose);
    rigid.updateInertiaTensor();
    body.writtenPosition = position;
    body.writtenRotation = rotation;
    // Refreshes the broadphase box so that queries find the body at its new place before the next
    // step. A body outside the world gets its box when it is added.
    if (body.inWorld) scene_->world().updateSingleAabb(&rigid);
}

void PhysicsWorld::follow(ColliderSlot& slot) {
    const Transform& t = slot.collider->object().transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // The exact comparison spares colliders that did not move the broadphase update.
    if (position == slot.position && rotation == slot.rotation) return;
    slot.position = position;
    slot.rotation = rotation;
    slot.object->setWorldTransform(toBullet(position + rotation * slot.geometry.offset, rotation));
    scene_->world().updateSingleAabb(slot.object.get());
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collide) {
    // The copy shows whether anything changed; a repeated setting or a layer out of range then
    // costs no re-adding.
    const CollisionMatrix before = matrix_;
    matrix_.setCollides(layerA, layerB, collide);
    if (!(matrix_ == before)) reapplyFilters();
}

void PhysicsWorld::setCollisionMatrix(const CollisionMatrix& matrix) {
    if (matrix == matrix_) return;
    matrix_ = matrix;
    reapplyFilters();
}

void PhysicsWorld::reapplyFilters() {
    // Re-adding drops the pairs the new matrix forbids and finds those it now allows.
    btDiscreteDynamicsWorld& world = scene_->world();
    for (auto& slot : colliders_) {
        // Colliders inside a compound have no object of their own; they are filtered with their
        // body below.
        if (!slot->object) continue;
        world.removeCollisionObject(slot->object.get());
        world.addCollisionObject(slot->object.get(), asFilter(maskOf(slot->layer)), asFilter(matrix_.row(slot->layer)));
    }
    for (auto& body : bodies_) {
        if (!body->inWorld) continue;
        world.removeRigidBody(body->rigid.get());
        world.addRigidBody(body->rigid.get(), asFilter(maskOf(body->layer)), asFilter(matrix_.row(body->layer)));
    }
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::beginFrame(World& world) { attach(world); }

// deliverTriggers compares this count before and after each callback to notice that a scene was
// unloaded meanwhile.
void PhysicsWorld::sceneUnloading(World&) { ++sceneGeneration_; }

// The order matters: changes made by the game go in before Bullet runs, and triggers are tested
// after the new poses have come back. A step of 0, a negative one or NaN does nothing beyond
// attaching.
void PhysicsWorld::physicsStep(World& world, float step) {
    attach(world);
    if (!(step > 0.f)) return;
    pushToBullet(step);
    // No sub-steps and no interpolation: one Bullet step of exactly the fixed step.
    scene_->world().stepSimulation(step, 0, step);
    pullFromBullet();
    findTriggerPairs();
    deliverTriggers(world);
}

// With a step of 0, changed poses, shapes and settings reach Bullet, but pending move targets and
// kinematic velocities wait for the next real step. Use it when a query must see transforms
// changed since the last step.
void PhysicsWorld::syncTransforms() { pushToBullet(0.f); }

void PhysicsWorld::pushToBullet(float step) {
    // Colliders to be re-placed are gathered first and handled after the loops, because unplace
    // erases from body.children, which syncBody is walking. No slot is listed twice: syncBody
    // lists compound children and syncStandalone the rest.
    scratch_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i], step);
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->standalone()) syncStandalone(*colliders_[i]);
    // Colliders whose place changes (a new parent, a trigger flag flipped, a new shape or layer).
    for (ColliderSlot* slot : scratch_) {
        unplace(*slot);
        place(*slot);
    }
    scratch_.clear();
}

void PhysicsWorld::syncBody(BodySlot& body, float step) {
    RigidBody& component = *body.body;
    const Object& object = component.object();
    const Transform& t = object.transform();

    const glm::vec3 scale = worldScale(object);
    bool reshape = scale != body.scale;
    for (ColliderSlot* child : body.children) {
        const Collider& collider = *child->collider;
        if (collider.isTrigger) scratch_.push_back(child);  // leaves the shape for a place of its own
        else if (collider.geometry(scale) != child->geometry || std::max(collider.friction, 0.f) != child->friction)
            reshape = true;
    }
    // rebuildBody ends in applySettings, so a changed setting or layer needs its own call just
    // when the shape stays as it was.
    if (reshape) rebuildBody(body);
    else if (settingsOf(component) != body.settings || layerOf(object) != body.layer) applySettings(body);

    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // A pose that differs from the one last written was set from outside the simulation, so Bullet
    // has to be moved to it.
    if (position != body.writtenPosition || rotation != body.writtenRotation) teleport(body, position, rotation);
    if (!(step > 0.f)) return;

    btRigidBody& rigid = *body.rigid;
    if (component.moveTarget_) {
        const glm::vec3 target = *component.moveTarget_;
        // Cleared at once, so that one request moves the body in one step. While a target is
        // pending, a kinematic body's velocity is not applied: the branch below is skipped.
        component.moveTarget_.reset();
        if (body.settings.kinematic) {
            // The previous pose stays: Bullet turns the move into this step's velocity.
            btTransform moved = rigid.getWorldTransform();
            moved.setOrigin(toBullet(target));
            rigid.setWorldTransform(moved);
        } else {
            teleport(body, target, rotation);
        }
    } else if (body.settings.kinematic && component.velocity_ != glm::vec3(0.f)) {
        btTransform moved = rigid.getWorldTransform();
        // A velocity of (2, 0, 0) with a step of 0.02 moves the body by 0.04. The previous pose is
        // left alone here too, so Bullet derives the same velocity from the move.
        moved.setOrigin(moved.getOrigin() + toBullet(component.velocity_ * step));
        rigid.setWorldTransform(moved);
    }
}

void PhysicsWorld::syncStandalone(ColliderSlot& slot) {
    const Collider& collider = *slot.collider;
    const Object& object = collider.object();
    // Each of these was fixed when the collider was placed, so a difference means placing it
    // again. Following is then skipped, as place reads the pose afresh.
    if (object.parent() != slot.parent || collider.isTrigger != slot.trigger || layerOf(object) != slot.layer ||
        std::max(collider.friction, 0.f) != slot.friction || collider.geometry(worldScale(object)) != slot.geometry) {
        scratch_.push_back(&slot);
        return;
    }
    follow(slot);
}

void PhysicsWorld::pullFromBullet() {
    btDiscreteDynamicsWorld& world = scene_->world();
    for (auto& body : bodies_) {
        if (!body->inWorld) continue;
        const btTransform& pose = body->rigid->getWorldTransform();
        Transform& t = body->body->object().transform();
        t.setPosition(toGlm(pose.getOrigin()));
        t.setRotation(toGlm(pose.getRotation()));
        // Read back: under a parent the stored local values round differently.
        body->writtenPosition = t.position();
        body->writtenRotation = t.rotation();
        // Bullet refreshed the boxes before it moved the bodies; queries and triggers need them now.
        world.updateSingleAabb(body->rigid.get());
    }
    // Colliders that follow a body moved with the transforms just written, so their Bullet objects
    // catch up before triggers are tested. Free colliders are looked at in the next push.
    for (auto& slot : colliders_)
        if (slot->standalone() && slot->owner) follow(*slot);
}

// ---------------------------------------------------------------- triggers

namespace {

// The colliders a trigger overlaps, as the collision matrix and body ownership allow.
struct TriggerCollector : btCollisionWorld::ContactResultCallback {
    TriggerCollector(const btCollisionObject& trigger, LayerMask collidesWith, const BodySlot* owner,
                     std::vector<ColliderSlot*>& hits)
        : trigger_(trigger), collidesWith_(collidesWith), owner_(owner), hits_(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & collidesWith_) == 0) return false;
        // A trigger ignores its own body and whatever else follows it. The null check is needed
        // because free colliders have a null owner too: without it, a free trigger would skip them
        // all as its own.
        return owner_ == nullptr || detail::ownerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != owner_;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0.f) return 0.f;
        // The trigger can be on either side of the pair; the slot and child index come from the
        // other one.
        const bool triggerFirst = wrap0->getCollisionObject() == &trigger_;
        ColliderSlot* hit = detail::slotOf(triggerFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                           triggerFirst ? index1 : index0);
        if (hit && std::find(hits_.begin(), hits_.end(), hit) == hits_.end()) hits_.push_back(hit);
        return 0.f;
    }

    const btCollisionObject& trigger_;
    LayerMask collidesWith_;
    const BodySlot* owner_;
    std::vector<ColliderSlot*>& hits_;
};

}  // namespace

// Tests each trigger against the world and records its overlaps by serial. Two triggers that
// overlap are found from both sides, so their pair is added once in each order. scratch_ is free
// to use here, since pushToBullet has emptied it.
void PhysicsWorld::findTriggerPairs() {
    triggerPairs_.beginStep();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& slot = *colliders_[i];
        if (!slot.trigger || !slot.object) continue;
        scratch_.clear();
        TriggerCollector collector(*slot.object, matrix_.row(slot.layer), slot.owner, scratch_);
        scene_->world().contactTest(slot.object.get(), collector);
        for (const ColliderSlot* other : scratch_)
            triggerPairs_.add({slot.serial, slot.collider}, {other->serial, other->collider});
    }
    scratch_.clear();
    triggerPairs_.finishStep(events_);
}

void PhysicsWorld::deliverTriggers(World& world) {
    // Callbacks may disable colliders (their later events are dropped) or load a scene (which
    // ends the delivery: the colliders named in the events are gone).
    const auto alive = [](const TriggerPairs::Side& side) {
        // The serial matters as well as the slot: a collider disabled and enabled again by a
        // callback has a new slot with a new serial, so events meant for its earlier registration
        // are dropped.
        return side.collider->slot_ && side.collider->slot_->serial == side.serial;
    };
    const std::uint64_t generation = sceneGeneration_;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const TriggerPairs::Event event = events_[i];
        const int phase = static_cast<int>(event.phase);
        if (!alive(event.first) || !alive(event.second)) continue;
        world.deliverTrigger(event.first.collider->object(), *event.second.collider, phase);
        // Checked before `alive`, which reads through the collider pointers and so must not run
        // once their scene is gone.
        if (generation != sceneGeneration_) break;
        // The first callback may have disabled either collider, so both are checked again before
        // the other object is told.
        if (!alive(event.first) || !alive(event.second)) continue;
        world.deliverTrigger(event.second.collider->object(), *event.first.collider, phase);
        if (generation != sceneGeneration_) break;
    }
    events_.clear();
}

// ---------------------------------------------------------------- queries

std::span<Collider* const> PhysicsWorld::overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                                    const glm::quat& rotation, LayerMask mask, QueryTriggers triggers) {
    // Works on the poses Bullet holds, so a transform changed since the last step or
    // syncTransforms is not seen yet. The same goes for the other queries below.
    return queries_->overlapBox(centre, halfExtents, rotation, mask, triggers);
}

std::span<Collider* const> PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                       QueryTriggers triggers) {
    return queries_->overlapSphere(centre, radius, mask, triggers);
}

std::span<Collider* const> PhysicsWorld::overlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                                        LayerMask mask, QueryTriggers triggers) {
    return queries_->overlapCapsule(p0, p1, radius, mask, triggers);
}

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers) const {
    return queries_->raycast(origin, direction, maxDistance, mask, triggers);
}

}  // namespace engine
