/*
 * Follows a match through two channels: health events, which arrive whenever the game raises them,
 * and frameDone(), which polls the game once a frame. The events keep the bars and blow counts;
 * the polling first finds the start of the fight, then counts frames and looks for a winner. Once
 * there is a winner both channels stop, so bars, blows and fight time stay as they were at the
 * decision.
 */
#include "apps/balance/MatchObserver.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "game/core/PlayerMovement.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/flow/HealthBar.h"
#include "game/opponents/Opponents_EG12.h"

namespace balance {

MatchObserver::MatchObserver(engine::WorldObjects& objects, const engine::Time& time)
    : objects_(objects), time_(time) {
    // The callback holds this, so the destructor has to unsubscribe, and copying is ruled out.
    subscription_ = game::Health_agwrhone::onHealthChange.subscribe(
        [this](float percentage, engine::Object* fighter) { healthChanged(percentage, fighter); });
}

MatchObserver::~MatchObserver() { game::Health_agwrhone::onHealthChange.unsubscribe(subscription_); }

void MatchObserver::healthChanged(float percentage, engine::Object* fighter) {
    if (!fighter || decided()) return;
    const bool isPlayer = fighter->tag() == "Player";
    if (!isPlayer && fighter->tag() != "Enemy") return;
    float& bar = isPlayer ? playerHealth_ : opponentHealth_;
    // Only a fall counts as a blow, whatever its size: 1.0 to 0.8 is one blow, while a rise just
    // moves the bar.
    if (percentage < bar) ++(isPlayer ? opponentBlows_ : playerBlows_);
    bar = percentage;
}

void MatchObserver::frameDone() {
    if (decided()) return;
    if (!fightOn()) {
        // The fight is on once the opening hold lets the player's fighter move.
        auto* spawn = game::PlayerSpawn_sh12::instance.get();
        engine::Object* player = spawn ? spawn->player.get() : nullptr;
        auto* movement = player ? player->component<game::PlayerMovement>() : nullptr;
        // The start waits for running time as well as enabled movement, so a frame with the time
        // scale at 0 does not begin the fight.
        if (movement && movement->enabled() && time_.scale() > 0.f) fightStartedAt_ = time_.gameTime();
        return;
    }
    ++fightFrames_;
    if (!bar_) bar_ = objects_.find<game::HealthBar>();
    const game::HealthBar* bar = bar_.get();
    if (!bar) return;
    // The player's win is looked at first, so it stands if both counts are up in the same frame.
    if (bar->RoundcounterEnemy > 0) winner_ = "player";
    else if (bar->RoundcounterPlayer > 0) winner_ = "opponent";
    if (decided()) decidedAt_ = time_.gameTime();
}

double MatchObserver::fightSeconds() const {
    if (!fightOn()) return 0;
    // After the decision the stored time is used, so the length no longer grows.
    return (decided() ? decidedAt_ : time_.gameTime()) - *fightStartedAt_;
}

FightView MatchObserver::view() const {
    FightView v;
    v.frame = fightFrames_;
    auto* spawn = game::PlayerSpawn_sh12::instance.get();
    if (engine::Object* player = spawn ? spawn->player.get() : nullptr) v.self = player->transform().position();
    if (engine::Object* opponent = game::Opponents_EG12::Opponent.get()) v.opponent = opponent->transform().position();
    v.selfHealth = playerHealth_;
    v.opponentHealth = opponentHealth_;
    return v;
}

MatchResult MatchObserver::result() const {
    MatchResult r;
    r.winner = winner_ ? winner_ : "none";
    // Hundredths of a second: the CSV stays the same from run to run, whatever the rounding.
    r.fightSeconds = std::round(fightSeconds() * 100.0) / 100.0;
    r.playerHealth = static_cast<int>(std::lround(playerHealth_ * 100.f));
    r.opponentHealth = static_cast<int>(std::lround(opponentHealth_ * 100.f));
    r.playerBlows = playerBlows_;
    r.opponentBlows = opponentBlows_;
    return r;
}

}  // namespace balance
