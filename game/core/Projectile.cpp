/*
 * Launches a projectile once and then lets trigger contacts decide what it hurts. Starting derives
 * velocity, rotation and the trigger flag from the fields, so speed and direction must be set
 * before then. A contact takes its branch by isPlayer, looks for a Damagable on the touched object
 * and hands it a damage record; a successful strike may then retire the projectile.
 */
#include "game/core/Projectile.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/WorldObjects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/IDamagable.h"

namespace game {

void Projectile::describe(engine::Describe<Projectile>& d) {
    d.field("isPlayer", &Projectile::isPlayer)
        .field("speed", &Projectile::speed)
        .field("direction", &Projectile::direction)
        .field("destroyOnHit", &Projectile::destroyOnHit)
        .field("EffectOnSpawn", &Projectile::EffectOnSpawn)
        .field("damage", &Projectile::damage);
}

void Projectile::onStart() {
    const float sign = facingSign(direction);
    // With speed 10 and a sign of -1 the velocity is (-10, 0, 0); a sign of 0 leaves it standing.
    if (auto* body = component<engine::RigidBody>()) body->setVelocity({speed * sign, 0.f, 0.f});
    // Models point along +z: turn the projectile to look where it flies.
    if (sign != 0.f) transform().setRotation(glm::angleAxis(sign * glm::half_pi<float>(), glm::vec3(0.f, 1.f, 0.f)));
    if (auto* collider = component<engine::Collider>()) collider->isTrigger = true;
    if (EffectOnSpawn) objects().instantiate(*EffectOnSpawn.get(), transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
}

void Projectile::onTriggerEnter(engine::Component& otherCollider) {
    if (spent_) return;
    engine::Object& other = otherCollider.object();
    bool struck = false;
    if (isPlayer) {
        // Without a damage record the projectile passes through an enemy and is not spent.
        if (!other.hasTag("Enemy") || !hasDamage()) return;
        if (Damagable* target = findDamagable(other)) {
            target->Hit(damage);
            struck = true;
        }
    } else {
        if (!other.hasTag("Player")) return;
        engine::Log::info("hit11122" + other.name());
        if (Damagable* target = findDamagable(other)) {
            // A bullet deals the fixed 5 of kBulletDamage; the damage field serves the player's
            // branch alone.
            const DamageObject bullet(kBulletDamage, object().ref());
            if (engine::Object* sound = objects().findObject("BulletHit"))
                if (auto* emitter = sound->component<engine::SoundEmitter>()) emitter->play();
            target->Hit(bullet);
            struck = true;
        }
    }
    // Without destroyOnHit it flies on and can strike further targets.
    if (struck && destroyOnHit) {
        spent_ = true;
        objects().destroy(object());
    }
}

}  // namespace game
