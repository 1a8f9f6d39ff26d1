#include "apps/balance/BlockerBot.h"

namespace balance {

void BlockerBot::act(const FightView& view, OnScreenControls& controls) {
    if (answer_ > 0) {
        --answer_;
        // Two taps of punch in the answer's first half second.
        controls.hold(Control::Punch, answer_ == 29 || answer_ == 29 - 14);
        if (answer_ == 0) waited_ = 0;
        return;
    }
    controls.hold(Control::Punch, false);
    // A blocking fighter stands its ground: it walks in with its guard down.
    controls.hold(Control::Defend, false);
    if (!closeIn(view, controls, 1.2f)) return;
    controls.hold(Control::Defend, true);
    if (++waited_ > between(50, 110)) {
        controls.hold(Control::Defend, false);
        answer_ = 30;
    }
}

}  // namespace balance
