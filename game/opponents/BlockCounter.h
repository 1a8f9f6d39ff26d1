#pragma once
// A counter after a block. An opponent that blocks a blow answers it, now and then, with its
// quickest attack a moment later: a blocked attack is no longer free to throw again. The
// answer comes `delay` seconds after the block if the opponent is still standing or covering
// up by then; a blow that lands in between (it is flinching) or a player who stepped out of
// reach calls it off.
#include "game/opponents/OpponentReflex.h"

namespace game {

class BlockCounter : public OpponentReflex {
public:
    float chance = 0.f;   // per cent of blocked blows answered
    float delay = 0.15f;  // seconds from the block to the answer

    bool answerPending() const { return answerAt_ >= 0.f; }

    void onFrame() override;

    static void describe(engine::Describe<BlockCounter>& d);

protected:
    void blowReceived(const DamageObject& blow, bool blocked) override;

private:
    float answerAt_ = -1.f;  // game time of the planned answer; negative: none
};

}  // namespace game
