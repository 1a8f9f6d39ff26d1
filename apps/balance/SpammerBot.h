#pragma once
// A button masher: walks in and taps punch as fast as a thumb can, and never blocks.
#include "apps/balance/Bot.h"

namespace balance {

class SpammerBot : public Bot {
public:
    using Bot::Bot;
    void act(const FightView& view, OnScreenControls& controls) override;

private:
    int sinceTap_ = 0;
};

}  // namespace balance
