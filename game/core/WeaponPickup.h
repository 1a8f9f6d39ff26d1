#pragma once
// A weapon lying in the arena. The fighter standing at it is told once ("ItemInRange") and
// once more when it walks away ("ItemOutOfRange"); a punch there takes it ("OnPickup").
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Weapon.h"

namespace game {

class WeaponPickup : public engine::Component {
public:
    Weapon weapon;
    std::string SFX;
    engine::TemplateRef pickupEffect;
    float pickUpRange = 1.f;
    std::vector<engine::ObjectRef> Players;
    engine::ObjectRef playerinRange;

    void onAfterAnimation() override;  // after the fighters have moved this frame

    void OnPickup(engine::ObjectRef player);
    void GiveWeaponToPlayer(engine::ObjectRef player);

    static void describe(engine::Describe<WeaponPickup>& d);

private:
    bool taken_ = false;  // removal is deferred: a pickup is given once
};

}  // namespace game
