#pragma once
// The description of one attack. Every attack table of both sides is an array of these; the
// attacker writes itself into `inflictor` each time the attack starts.
#include <string>

#include "engine/core/Component.h"

namespace game {

struct DamageObject {
    static constexpr const char* kRecordName = "DamageObject";

    std::string animTrigger;
    int damage = 0;
    float duration = 1.f;
    float comboResetTime = 0.5f;
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    bool DefenceOverride = false;
    bool isGroundAttack = false;
    float CollSize = 0.f;
    float collDistance = 0.f;
    float collHeight = 0.f;
    engine::ObjectRef inflictor;

    DamageObject() = default;
    // For attacks made at run time (an opponent's bullet); logs the damage.
    DamageObject(int damageValue, engine::ObjectRef inflictorObject);

    static void describe(engine::Describe<DamageObject>& d);
};

}  // namespace game
