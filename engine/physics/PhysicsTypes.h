#pragma once
// Registers the physics components with the type registry under their scene names:
// RigidBody, BoxCollider, SphereCollider, CapsuleCollider (and the abstract Collider, so that
// fields can refer to any collider). Call once at start-up; calling again is harmless.
namespace engine {

void registerPhysicsTypes();

}  // namespace engine
