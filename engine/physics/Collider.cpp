#include "engine/physics/Collider.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally gone already (disabled before destroyed); this covers components that joined
    // without ever being enabled by the world.
    if (system_) system_->remove(*this);
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    return geometry(glm::abs(t.lossyScale())).worldBounds(t.position(), t.rotation());
}

void Collider::onEnable() {
    if (auto* physics = services().get<PhysicsWorld>()) physics->add(*this);
}

void Collider::onDisable() {
    if (system_) system_->remove(*this);
}

void Collider::describe(Describe<Collider>& d) {
    d.field("isTrigger", &Collider::isTrigger).field("centre", &Collider::centre).field("friction", &Collider::friction);
}

}  // namespace engine
