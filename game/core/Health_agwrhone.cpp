/*
 * Keeps hit points between 0 and the maximum as they change and announces the result as a fraction
 * through one static event. Damage and healing both end in SendUpdateEvent, and onStart sends a
 * first value so listeners need not wait for a blow.
 */
#include "game/core/Health_agwrhone.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"

namespace game {

Health_agwrhone::OnHealthChange Health_agwrhone::onHealthChange;

float Health_agwrhone::percentage() const {
    // A template with no hit points at all would give a NaN to every bar: report empty instead.
    if (MaxHp <= 0) return 0.f;
    return (1.0f / static_cast<float>(MaxHp)) * static_cast<float>(CurrentHp);
}

void Health_agwrhone::SubstractHealth(int damage) {
    if (!invulnerable) {
        // A blow of 5 at 3 points gives -2, which becomes 0 and sends Death. Negative damage
        // heals, capped at MaxHp.
        CurrentHp -= damage;
        if (CurrentHp < 0) CurrentHp = 0;
        else CurrentHp = std::min(CurrentHp, MaxHp);
        if (CurrentHp == 0) object().sendMessage("Death");
    }
    // Outside the check, so a blow on an invulnerable fighter still raises the event.
    SendUpdateEvent();
}

void Health_agwrhone::AddHealth(int amount) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    CurrentHp = std::clamp(CurrentHp + amount, 0, std::max(MaxHp, 0));
    SendUpdateEvent();
}

void Health_agwrhone::SendUpdateEvent() {
    if (onHealthChange.hasSubscribers()) onHealthChange.raise(percentage(), &object());
}

void Health_agwrhone::onStart() {
    if (MaxHp <= 0) engine::Log::warning("health of '" + object().name() + "' has a MaxHp of " + std::to_string(MaxHp));
    SendUpdateEvent();
}

void Health_agwrhone::describe(engine::Describe<Health_agwrhone>& d) {
    d.field("MaxHp", &Health_agwrhone::MaxHp)
        .field("CurrentHp", &Health_agwrhone::CurrentHp)
        .field("invulnerable", &Health_agwrhone::invulnerable)
        .method("SubstractHealth", &Health_agwrhone::SubstractHealth)
        .method("AddHealth", &Health_agwrhone::AddHealth)
        .method("SendUpdateEvent", &Health_agwrhone::SendUpdateEvent);
}

}  // namespace game
