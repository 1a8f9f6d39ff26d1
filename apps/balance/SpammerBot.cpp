#include "apps/balance/SpammerBot.h"

namespace balance {

void SpammerBot::act(const FightView& view, OnScreenControls& controls) {
    closeIn(view, controls, 1.1f);
    // Down for two frames, up for a few: about seven taps a second.
    ++sinceTap_;
    if (sinceTap_ == 2) controls.hold(Control::Punch, false);
    if (sinceTap_ >= between(7, 10)) {
        controls.hold(Control::Punch, true);
        sinceTap_ = 0;
    }
}

}  // namespace balance
