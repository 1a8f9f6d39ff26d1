#pragma once
// A fair player: closes in, throws varied strings of punches and kicks, now and then a jump
// kick, and covers up for a moment after a string or when it has just been hit.
#include <array>

#include "apps/balance/Bot.h"

namespace balance {

class MixerBot : public Bot {
public:
    using Bot::Bot;
    void act(const FightView& view, OnScreenControls& controls) override;

private:
    static constexpr int kMaxString = 4;
    void pickString();

    std::array<Control, kMaxString> string_{};
    int stringLength_ = 0;
    int stringStep_ = 0;
    int frameInStep_ = 0;
    int guard_ = 0;  // frames left of covering up
    float lastHealth_ = 1.f;
};

}  // namespace balance
