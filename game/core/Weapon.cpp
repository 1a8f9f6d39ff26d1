/*
 * Keeps count of a weapon's remaining uses and creates the models that go with it, the one in the
 * hand and the remains; BreakWeapon() needs the hand model from createHandModel() to know where to
 * put them.
 */
#include "game/core/Weapon.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/WorldObjects.h"

namespace game {

void Weapon::describe(engine::Describe<Weapon>& d) {
    d.field("weaponName", &Weapon::weaponName)
        .field("playerHandPrefab", &Weapon::playerHandPrefab)
        .field("WeaponEndState", &Weapon::WeaponEndState)
        .field("timesToUse", &Weapon::timesToUse)
        .field("degenerateType", &Weapon::degenerateType)
        .field("damageObject", &Weapon::damageObject)
        .field("useSound", &Weapon::useSound)
        .field("breakSound", &Weapon::breakSound);
}

// Wears whatever the degenerateType, so the caller decides when a swing counts. The count stops at
// 0.
void Weapon::useWeapon() { timesToUse = std::clamp(timesToUse - 1, 0, kMaxUses); }

void Weapon::onHitSomething() {
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) timesToUse = std::clamp(timesToUse - 1, 0, kMaxUses);
    // Checked for both kinds of wear: a hit that takes the count from 2 to 1 changes the sound for
    // the next one.
    if (timesToUse == 1) damageObject.hitSFX = breakSound;
}

void Weapon::BreakWeapon() {
    engine::Object* hand = playerHandPrefab.object();
    if (!WeaponEndState || !hand) return;
    engine::objectsOf(hand->world())
        .instantiate(*WeaponEndState.get(), hand->transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
}

engine::Object* Weapon::createHandModel(engine::Object& bone) {
    if (!playerHandPrefab.prefab) return nullptr;
    engine::Object& hand = engine::objectsOf(bone.world()).instantiate(*playerHandPrefab.prefab.get(), &bone);
    playerHandPrefab.instance = &hand;
    return &hand;
}

}  // namespace game
