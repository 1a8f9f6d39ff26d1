#pragma once
// The physics world: rigid bodies, colliders, layers, queries and triggers, on Bullet.
//
// Add it to a world once, before or after the objects (colliders already enabled join when
// it first sees the world):
//     world.emplace<engine::PhysicsWorld>(world);   // collision matrix from assets/physics.json
//     world.emplace<engine::PhysicsWorld>();        // every layer collides with every layer
// and register the component types once at start-up with registerPhysicsTypes().
//
// Each physics step of the frame (0.02 s of game time), after the physics-step callbacks:
//  1. what game code changed reaches Bullet: transforms set on bodies (a teleport), collider
//     fields (size, centre, trigger flag), layers, body settings, and the world transforms of
//     colliders without a body of their own (which follow their objects);
//  2. Bullet steps once by exactly the fixed step, with gravity (0, −9.81, 0);
//  3. bodies write their pose back to their objects, and colliders under bodies follow;
//  4. trigger overlaps are found at these final positions, and enter, stay and exit are
//     delivered to the components of both objects, in an order that is the same every run.
//
// Queries look at the world as the last step left it, plus colliders enabled since (at the
// pose they had then). Transforms set after the step reach the queries at the next step, or
// at once through syncTransforms(). Queries take a layer mask (IgnoreQueries is left out by
// default) and find triggers unless told to ignore them; shape tests are exact, not boxes.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/WorldSystem.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/TriggerPairs.h"

class btDiscreteDynamicsWorld;

namespace engine {

class World;
class Object;
class Collider;
class RigidBody;
namespace detail {
class BulletScene;
class PhysicsQueries;
struct ColliderSlot;
struct BodySlot;
}  // namespace detail

class PhysicsWorld : public WorldSystem {
public:
    static glm::vec3 gravity() { return {0.f, -9.81f, 0.f}; }

    // Every layer collides with every layer; the world is found at its first frame or collider.
    PhysicsWorld();
    // The collision matrix from <asset root>/physics.json when that file exists (see
    // CollisionMatrix.h for its form; a malformed file throws LoadError).
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- the frame (called by the world) ---
    void beginFrame(World& world) override;
    void physicsStep(World& world, float step) override;
    void sceneUnloading(World& world) override;

    // --- layers ---
    bool layersCollide(int layerA, int layerB) const { return matrix_.collides(layerA, layerB); }
    // Takes effect at once for everything in the world (pairs that stop colliding separate).
    void setLayersCollide(int layerA, int layerB, bool collide);
    const CollisionMatrix& collisionMatrix() const { return matrix_; }
    void setCollisionMatrix(const CollisionMatrix& matrix);

    // --- queries ---
    // The colliders overlapping the shape (touching counts). The list is valid until the next
    // overlap query on this world: copy it to keep it across another query.
    std::span<Collider* const> overlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                          const glm::quat& rotation, LayerMask mask = kDefaultQueryMask,
                                          QueryTriggers triggers = QueryTriggers::Include);
    std::span<Collider* const> overlapSphere(const glm::vec3& centre, float radius, LayerMask mask = kDefaultQueryMask,
                                             QueryTriggers triggers = QueryTriggers::Include);
    // A capsule around the segment p0–p1 (the centres of its caps).
    std::span<Collider* const> overlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                              LayerMask mask = kDefaultQueryMask,
                                              QueryTriggers triggers = QueryTriggers::Include);
    // The first collider along the ray within maxDistance (at most 10 km). A ray that starts
    // inside a collider does not hit that collider. Nothing for a zero direction.
    std::optional<RayHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  LayerMask mask = kDefaultQueryMask,
                                  QueryTriggers triggers = QueryTriggers::Include) const;
    // Gives Bullet the transforms that game code has set since the last step, without
    // stepping, for queries that must see them now.
    void syncTransforms();

    // --- inspection ---
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t triggerPairCount() const { return triggerPairs_.size(); }
    // Bullet's own world, for benchmarks and tools that compare with Bullet's raw calls.
    btDiscreteDynamicsWorld& bulletWorld();

private:
    friend class Collider;
    friend class RigidBody;
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);

    void attach(World& world);
    void place(detail::ColliderSlot& slot);
    void unplace(detail::ColliderSlot& slot);
    void rebuildBody(detail::BodySlot& body);
    void applySettings(detail::BodySlot& body);
    void refreshOwnership(Object& root);
    detail::BodySlot* bodyOn(const Object& object) const;
    detail::BodySlot* nearestBody(const Object& object) const;
    void teleport(detail::BodySlot& body, const glm::vec3& position, const glm::quat& rotation);
    void follow(detail::ColliderSlot& slot);

    void pushToBullet(float step);
    void syncBody(detail::BodySlot& body, float step);
    void syncStandalone(detail::ColliderSlot& slot);
    void pullFromBullet();
    void findTriggerPairs();
    void deliverTriggers(World& world);
    void reapplyFilters();

    std::unique_ptr<detail::BulletScene> scene_;
    std::unique_ptr<detail::PhysicsQueries> queries_;
    CollisionMatrix matrix_;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<detail::ColliderSlot>> colliders_;
    std::vector<std::unique_ptr<detail::BodySlot>> bodies_;
    std::uint64_t nextSerial_ = 1;
    TriggerPairs triggerPairs_;
    std::vector<TriggerPairs::Event> events_;
    std::vector<detail::ColliderSlot*> scratch_;  // colliders to re-place; a trigger's overlaps
    std::uint64_t sceneGeneration_ = 0;             // a scene unload ends the delivery of events
};

}  // namespace engine
