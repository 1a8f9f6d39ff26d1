/*
 * Checks the range of one assigned fighter only, and when taken copies the weapon into its own
 * currentWeapon and builds the hand model on its own weaponBone.
 */
#include "game/core/weaponPick2.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/PickupRange.h"

namespace game {

void weaponPick2::describe(engine::Describe<weaponPick2>& d) {
    d.field("weaponBone", &weaponPick2::weaponBone)
        .field("weapon", &weaponPick2::weapon)
        .field("SFX", &weaponPick2::SFX)
        .field("pickupEffect", &weaponPick2::pickupEffect)
        .field("pickUpRange", &weaponPick2::pickUpRange)
        .field("enemy", &weaponPick2::enemy)
        .field("playerinRange", &weaponPick2::playerinRange)
        .field("currentWeapon", &weaponPick2::currentWeapon)
        .method("OnPickup", &weaponPick2::OnPickup)
        .method("GiveWeaponToPlayer", &weaponPick2::GiveWeaponToPlayer);
}

void weaponPick2::onAfterAnimation() {
    if (taken_) return;
    // With no fighter assigned, or once it is gone, no range check is made.
    if (engine::Object* fighter = enemy.get()) updatePickupRange(object(), *fighter, pickUpRange, playerinRange);
}

void weaponPick2::OnPickup(engine::ObjectRef player) {
    if (taken_) return;
    if (pickupEffect) objects().instantiate(*pickupEffect.get(), transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!SFX.empty()) GlobalAudioPlayer::PlaySFX(SFX);
    GiveWeaponToPlayer(std::move(player));
    // Turns away a second OnPickup() and stops the range checks while the object waits to be
    // removed.
    taken_ = true;
    objects().destroy(object());
}

// The argument is not used: whoever is passed in, the weapon goes to this component's own bone.
void weaponPick2::GiveWeaponToPlayer(engine::ObjectRef) { equipWeapon(weapon); }

// The hand model is recorded in the copy, so the source weapon keeps no link to it. Without a bone
// the weapon is still stored, just not shown.
void weaponPick2::equipWeapon(const Weapon& w) {
    currentWeapon = w;
    currentWeapon.damageObject.inflictor = object().ref();
    if (engine::Object* bone = weaponBone.get()) currentWeapon.createHandModel(*bone);
}

}  // namespace game
