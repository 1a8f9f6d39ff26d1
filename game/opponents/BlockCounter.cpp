#include "game/opponents/BlockCounter.h"

#include "engine/core/Random.h"
#include "game/opponents/EnemyAI.h"

namespace game {

void BlockCounter::blowReceived(const DamageObject& /*blow*/, bool blocked) {
    if (!blocked) {
        answerAt_ = -1.f;  // caught by this one: there is nothing to answer from
        return;
    }
    // No draw at all when the level never counters: its fights play as they always have.
    if (chance <= 0.f || answerPending()) return;
    if (chance > static_cast<float>(random().range(0, 100))) answerAt_ = now() + delay;
}

void BlockCounter::onFrame() {
    if (!answerPending() || now() < answerAt_) return;
    answerAt_ = -1.f;
    EnemyAI* opponent = ai();
    if (!opponent || !mayAnswer()) return;
    const UNITSTATE s = opponent->enemyState;
    if (s == UNITSTATE::DEFEND || s == UNITSTATE::IDLE || s == UNITSTATE::WALK) opponent->CounterAttack();
}

void BlockCounter::describe(engine::Describe<BlockCounter>& d) {
    d.field("chance", &BlockCounter::chance).field("delay", &BlockCounter::delay);
}

}  // namespace game
