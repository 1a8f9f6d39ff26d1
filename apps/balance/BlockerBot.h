#pragma once
// A turtle: walks in, holds block once the opponent is close, and only now and then lets go
// for a quick two-punch answer before covering up again.
#include "apps/balance/Bot.h"

namespace balance {

class BlockerBot : public Bot {
public:
    using Bot::Bot;
    void act(const FightView& view, OnScreenControls& controls) override;

private:
    int waited_ = 0;
    int answer_ = 0;  // frames left of the current answer
};

}  // namespace balance
