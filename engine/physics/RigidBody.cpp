/*
 * Ties a body component to the simulation: enabling it adds it to the PhysicsWorld service, if
 * there is one, and disabling or destroying it removes it from the world held in system_.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

RigidBody::~RigidBody() {
    if (system_) system_->remove(*this);
}

// While a slot exists Bullet's value is the current one, since gravity and contacts change it
// there; without a slot the stored velocity_ answers.
glm::vec3 RigidBody::velocity() const {
    return slot_ ? detail::toGlm(slot_->rigid->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    if (slot_) slot_->rigid->setLinearVelocity(detail::toBullet(velocity));
}

void RigidBody::onEnable() {
    if (auto* physics = services().get<PhysicsWorld>()) physics->add(*this);
}

void RigidBody::onDisable() {
    if (system_) system_->remove(*this);
}

void RigidBody::describe(Describe<RigidBody>& d) {
    d.field("mass", &RigidBody::mass)
        .field("useGravity", &RigidBody::useGravity)
        .field("kinematic", &RigidBody::kinematic)
        .field("freezeRotation", &RigidBody::freezeRotation)
        .field("drag", &RigidBody::drag);
}

}  // namespace engine
