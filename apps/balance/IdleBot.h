#pragma once
// A player who never touches the controls: every level must beat it.
#include "apps/balance/Bot.h"

namespace balance {

class IdleBot : public Bot {
public:
    using Bot::Bot;
    void act(const FightView&, OnScreenControls&) override {}
};

}  // namespace balance
