/*
 * Turns a hit into a sound, debris and a possible item drop, each skipped when its field is unset,
 * and then removes the object if destroyOnHit is set. Without destroyOnHit the object stays, and
 * each further hit repeats the effects and rolls for the item again.
 */
#include "game/core/BreakableObject.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Random.h"
#include "engine/core/WorldObjects.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GlobalAudioPlayer.h"

namespace game {

void BreakableObject::describe(engine::Describe<BreakableObject>& d) {
    d.field("hitSFX", &BreakableObject::hitSFX)
        .field("destroyedGO", &BreakableObject::destroyedGO)
        .field("orientToImpactDir", &BreakableObject::orientToImpactDir)
        .field("spawnItem", &BreakableObject::spawnItem)
        .field("spawnChance", &BreakableObject::spawnChance)
        .field("destroyOnHit", &BreakableObject::destroyOnHit);
}

void BreakableObject::onStart() { object().setLayer(engine::layer::DestroyableObject); }

void BreakableObject::Hit(const DamageObject& DO) {
    if (broken_) return;
    const glm::vec3 here = transform().position();
    const glm::quat unrotated(1.f, 0.f, 0.f, 0.f);
    if (!hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, here);
    if (destroyedGO) {
        engine::Object& debris = objects().instantiate(*destroyedGO.get(), here, unrotated);
        // Only the x positions are compared: an inflictor at 2 hitting a prop at 5 turns the
        // debris half round, while one at an equal or larger x leaves it unrotated.
        if (const engine::Object* inflictor = DO.inflictor.get(); orientToImpactDir && inflictor) {
            // Forward is +z: looking along (0, 0, -1) is a half turn about the vertical.
            const bool fromSmallerX = inflictor->transform().position().x < here.x;
            debris.transform().setRotation(fromSmallerX ? glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f))
                                                        : unrotated);
        }
    }
    // The comparison is strict, so a roll of 30 fails a chance of 30 and a chance of 0 drops
    // nothing.
    if (spawnItem && static_cast<float>(random().range(0, 100)) < spawnChance) {
        engine::Object& item = objects().instantiate(*spawnItem.get(), here, unrotated);
        if (auto* body = item.component<engine::RigidBody>()) body->setVelocity({0.f, kItemPopSpeed, 0.f});
    }
    if (destroyOnHit) {
        // Set before the destroy request so that another hit arriving before the removal returns
        // at the top.
        broken_ = true;
        objects().destroy(object());
    }
}

}  // namespace game
