#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void registerPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::global();
    // The base first, so that the colliders' base<Collider>() finds it under its own name.
    registry.add<Collider>("Collider");
    registry.add<RigidBody>("RigidBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<CharacterController>("CharacterController");
}

}  // namespace engine
