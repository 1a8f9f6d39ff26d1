#include "game/opponents/EngagementPressure.h"

#include "engine/core/Describe.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyManager.h"

namespace game {

namespace {
constexpr float kLimitRecheckSeconds = 0.5f;
}

void EngagementPressure::onStart() {
    lastExchange_ = static_cast<float>(time().gameTime());
    if (const auto* ai = object().component<EnemyAI>()) seenAttackTime_ = ai->lastAttackTime;
}

void EngagementPressure::onFrame() {
    auto* ai = object().component<EnemyAI>();
    if (!ai) return;
    const float now = static_cast<float>(time().gameTime());
    // Held still (pause, the opening hold, the player down) or not yet aware of the player:
    // waiting then is not standing off.
    if (ai->isDead || !ai->enableAI || !ai->enabled() || !ai->targetSpotted) {
        lastExchange_ = now;
        return;
    }
    if (ai->lastAttackTime != seenAttackTime_) {
        seenAttackTime_ = ai->lastAttackTime;
        lastExchange_ = now;
        if (pressing_) endPressing(*ai);
        return;
    }
    if (pressing_) {
        // Someone else (the registry dealing a wave's tactics) decided meanwhile: theirs holds.
        if (ai->enemyTactic != ENEMYTACTIC::ENGAGE) pressing_ = false;
        return;
    }
    if (ai->enemyTactic == ENEMYTACTIC::ENGAGE || now - lastExchange_ <= patience + ai->attackInterval ||
        now < nextLimitCheck_)
        return;
    if (attackersBelowLimit())
        beginPressing(*ai);
    else
        // The wave is at its limit: count it again a moment later rather than every frame, or a
        // crowd of waiting opponents counts each other n² times a frame.
        nextLimitCheck_ = now + kLimitRecheckSeconds;
}

bool EngagementPressure::attackersBelowLimit() const {
    // In a wave the others hang back on purpose: press only into a free attacker's place.
    int engaging = 0;
    for (const engine::ObjectRef& ref : EnemyManager::enemyList) {
        const engine::Object* o = ref.get();
        if (!o || o == &object() || !o->activeInHierarchy()) continue;
        if (const auto* other = o->component<EnemyAI>(); other && !other->isDead && other->enemyTactic == ENEMYTACTIC::ENGAGE)
            ++engaging;
    }
    return engaging < EnemyManager::MaxEnemyAttacking();
}

void EngagementPressure::beginPressing(EnemyAI& ai) {
    ownTactic_ = ai.enemyTactic;
    ai.SetEnemyTactic(ENEMYTACTIC::ENGAGE);
    pressing_ = true;
}

void EngagementPressure::endPressing(EnemyAI& ai) {
    if (ai.enemyTactic == ENEMYTACTIC::ENGAGE) ai.SetEnemyTactic(ownTactic_);
    pressing_ = false;
}

void EngagementPressure::describe(engine::Describe<EngagementPressure>& d) {
    d.field("patience", &EngagementPressure::patience);
}

}  // namespace game
