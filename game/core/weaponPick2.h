#pragma once
// A weapon pickup meant for one given fighter: only that fighter is told it is in range, and
// taking it puts the weapon's model on this pickup's weapon bone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Weapon.h"

namespace game {

class weaponPick2 : public engine::Component {
public:
    engine::ObjectRef weaponBone;
    Weapon weapon;
    std::string SFX;
    engine::TemplateRef pickupEffect;
    float pickUpRange = 1.f;
    engine::ObjectRef enemy;
    engine::ObjectRef playerinRange;
    Weapon currentWeapon;

    void onAfterAnimation() override;  // after the fighters have moved this frame

    void OnPickup(engine::ObjectRef player);
    void GiveWeaponToPlayer(engine::ObjectRef player);
    void equipWeapon(const Weapon& w);

    static void describe(engine::Describe<weaponPick2>& d);

private:
    bool taken_ = false;
};

}  // namespace game
