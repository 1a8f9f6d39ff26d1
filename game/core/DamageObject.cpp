/*
 * Builds the attack record made at run time and lists the record's fields for the engine, each
 * under a text key paired with its member.
 */
#include "game/core/DamageObject.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"

namespace game {

// Only damage and inflictor are set here; the rest keep the header's defaults, such as a duration
// of 1 second and no knock-down. A damage of 12 logs "Damage12".
DamageObject::DamageObject(int damageValue, engine::ObjectRef inflictorObject)
    : damage(damageValue), inflictor(std::move(inflictorObject)) {
    engine::Log::info("Damage" + std::to_string(damage));
}

void DamageObject::describe(engine::Describe<DamageObject>& d) {
    d.field("animTrigger", &DamageObject::animTrigger)
        .field("damage", &DamageObject::damage)
        .field("duration", &DamageObject::duration)
        .field("comboResetTime", &DamageObject::comboResetTime)
        .field("hitSFX", &DamageObject::hitSFX)
        .field("knockDown", &DamageObject::knockDown)
        .field("slowMotionEffect", &DamageObject::slowMotionEffect)
        .field("DefenceOverride", &DamageObject::DefenceOverride)
        .field("isGroundAttack", &DamageObject::isGroundAttack)
        .field("CollSize", &DamageObject::CollSize)
        .field("collDistance", &DamageObject::collDistance)
        .field("collHeight", &DamageObject::collHeight)
        .field("inflictor", &DamageObject::inflictor);
}

}  // namespace game
