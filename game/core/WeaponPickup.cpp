/*
 * Watches the tagged players each frame to tell which one stands at the weapon, and on pickup
 * hands the weapon to that fighter's combat component and removes itself.
 */
#include "game/core/WeaponPickup.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/PickupRange.h"
#include "game/core/PlayerCombat.h"

namespace game {

void WeaponPickup::describe(engine::Describe<WeaponPickup>& d) {
    d.field("weapon", &WeaponPickup::weapon)
        .field("SFX", &WeaponPickup::SFX)
        .field("pickupEffect", &WeaponPickup::pickupEffect)
        .field("pickUpRange", &WeaponPickup::pickUpRange)
        .field("Players", &WeaponPickup::Players)
        .field("playerinRange", &WeaponPickup::playerinRange)
        .method("OnPickup", &WeaponPickup::OnPickup)
        .method("GiveWeaponToPlayer", &WeaponPickup::GiveWeaponToPlayer);
}

void WeaponPickup::onAfterAnimation() {
    if (taken_) return;
    // The list is rebuilt on every pass, so fighters that enter or leave the arena are picked up
    // without any registration.
    Players.clear();
    for (engine::Object* p : objects().findAllWithTag("Player")) Players.emplace_back(p);
    // playerinRange is shared by all the checks, and the first one to return true ends the pass.
    for (const auto& ref : Players)
        if (engine::Object* fighter = ref.get())
            if (updatePickupRange(object(), *fighter, pickUpRange, playerinRange)) return;
}

void WeaponPickup::OnPickup(engine::ObjectRef player) {
    if (taken_) return;
    if (pickupEffect) objects().instantiate(*pickupEffect.get(), transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!SFX.empty()) GlobalAudioPlayer::PlaySFX(SFX);
    GiveWeaponToPlayer(std::move(player));
    // Set before the removal is asked for: the object may still get calls until it is gone, and
    // the flag turns them away.
    taken_ = true;
    objects().destroy(object());
}

void WeaponPickup::GiveWeaponToPlayer(engine::ObjectRef player) {
    engine::Object* fighter = player.get();
    // A fighter without combat gets nothing; the pickup is still used up.
    if (auto* combat = fighter ? fighter->component<PlayerCombat>() : nullptr) combat->equipWeapon(weapon);
}

}  // namespace game
