#pragma once
// Keeps a cautious opponent fighting. A tactic that holds a distance only attacks a player who
// steps into range, so against a player who waits it would circle for ever. This component
// sits beside the opponent's AI and watches the exchanges: when `patience` seconds (plus the
// opponent's own attack interval) pass without a blow thrown or taken while the player is in
// sight, it switches the opponent to closing in; at the next exchange the opponent goes back
// to its own tactic. The tactic still gives the style (how far it hangs back, how often it
// presses); the pressure only guarantees that it does press. Where the registry holds others
// back (a wave's attacker limit), it presses only into a free attacker's place.
#include "engine/core/Component.h"
#include "game/opponents/EnemyTactic.h"

namespace game {

class EnemyAI;

class EngagementPressure : public engine::Component {
public:
    float patience = 3.f;  // seconds of standing off, on top of the attack interval

    bool pressing() const { return pressing_; }

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<EngagementPressure>& d);

private:
    void beginPressing(EnemyAI& ai);
    void endPressing(EnemyAI& ai);
    bool attackersBelowLimit() const;

    float lastExchange_ = 0.f;    // game time of the last blow thrown or taken
    float seenAttackTime_ = 0.f;  // the AI's lastAttackTime when last looked at
    float nextLimitCheck_ = 0.f;  // game time before which a full wave is not counted again
    bool pressing_ = false;
    ENEMYTACTIC ownTactic_ = ENEMYTACTIC::ENGAGE;
};

}  // namespace game
