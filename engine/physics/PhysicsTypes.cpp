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
    ENGINE_REGISTER(registry, Collider);
    ENGINE_REGISTER(registry, RigidBody);
    ENGINE_REGISTER(registry, BoxCollider);
    ENGINE_REGISTER(registry, SphereCollider);
    ENGINE_REGISTER(registry, CapsuleCollider);
    ENGINE_REGISTER(registry, CharacterController);
}

}  // namespace engine
