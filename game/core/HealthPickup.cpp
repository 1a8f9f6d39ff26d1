/*
 * Heals the first tagged player found within range and then removes itself. onStart gathers the
 * players, onAfterAnimation measures the distances each frame, and AddHealthToPlayer does the
 * healing, effect and sound. It sets CurrentHp directly, so it must send the health update itself.
 */
#include "game/core/HealthPickup.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/Health_agwrhone.h"

namespace game {

void HealthPickup::describe(engine::Describe<HealthPickup>& d) {
    d.field("RestoreHP", &HealthPickup::RestoreHP)
        .field("pickupSFX", &HealthPickup::pickupSFX)
        .field("pickupEffect", &HealthPickup::pickupEffect)
        .field("pickUpRange", &HealthPickup::pickUpRange)
        .field("Players", &HealthPickup::Players)
        .method("AddHealthToPlayer", &HealthPickup::AddHealthToPlayer);
}

// Clearing first lets onAfterAnimation call this again without doubling entries.
void HealthPickup::onStart() {
    Players.clear();
    for (engine::Object* p : objects().findAllWithTag("Player")) Players.emplace_back(p);
}

void HealthPickup::onAfterAnimation() {
    // A fighter spawned after this pickup started (the spawn point runs in the same start
    // pass) would otherwise never be able to take it.
    if (Players.empty()) onStart();
    const glm::vec3 here = transform().position();
    for (const auto& ref : Players) {
        if (taken_) return;
        engine::Object* player = ref.get();
        // The test is strict: at a range of 1, a distance of 0.99 takes the pickup and exactly 1
        // does not.
        if (player && glm::distance(player->transform().position(), here) < pickUpRange) AddHealthToPlayer(ref);
    }
}

void HealthPickup::AddHealthToPlayer(engine::ObjectRef player) {
    if (taken_) return;
    engine::Object* target = player.get();
    auto* health = target ? target->component<Health_agwrhone>() : nullptr;
    if (!health) {
        engine::Log::info((target ? target->name() : std::string("(missing object)")) + " has no health system");
    } else {
        // The gain stops at MaxHp: 19 of 20 plus 3 gives 20.
        health->CurrentHp = std::clamp(health->CurrentHp + RestoreHP, 0, health->MaxHp);
        health->SendUpdateEvent();
    }
    const glm::vec3 here = transform().position();
    if (pickupEffect) objects().instantiate(*pickupEffect.get(), here, glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!pickupSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, here);
    // Set before the destroy request, so the loop in onAfterAnimation stops and a second call
    // returns early.
    taken_ = true;
    objects().destroy(object());
}

}  // namespace game
