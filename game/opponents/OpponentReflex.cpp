/*
 * Ties a reflex to its opponent's AI: subscribes to the blows at start, unsubscribes on
 * destruction, and tells derived reflexes when they may act.
 */
#include "game/opponents/OpponentReflex.h"

#include "game/opponents/EnemyAI.h"

namespace game {

void OpponentReflex::onStart() {
    ai_ = object().component<EnemyAI>();
    if (EnemyAI* opponent = ai())
        subscription_ = opponent->onBlowReceived.subscribe(
            [this](const DamageObject& blow, bool blocked) { blowReceived(blow, blocked); });
}

void OpponentReflex::onDestroy() {
    // The subscription captures this, so it must not outlive the reflex; an AI already gone is
    // skipped.
    if (EnemyAI* opponent = ai()) opponent->onBlowReceived.unsubscribe(subscription_);
    ai_.reset();
}

bool OpponentReflex::mayAnswer() const {
    const EnemyAI* opponent = ai();
    return opponent && !opponent->isDead && opponent->enableAI && opponent->enabled() && opponent->target &&
           opponent->range == RANGE::ATTACKRANGE;
}

}  // namespace game
