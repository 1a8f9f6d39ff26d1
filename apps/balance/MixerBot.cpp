#include "apps/balance/MixerBot.h"

namespace balance {

namespace {
// Frames from one press of a string to the next: inside the chains' combo windows.
constexpr int kStepFrames = 16;
}  // namespace

void MixerBot::pickString() {
    static constexpr Control P = Control::Punch, K = Control::Kick, J = Control::Jump;
    static constexpr std::array<std::array<Control, kMaxString>, 5> strings{{
        {P, P, P, P}, {P, P, K, K}, {K, K, P, P}, {P, K, P, K}, {J, K, P, P},
    }};
    static constexpr std::array<int, 5> lengths{3, 3, 2, 4, 2};
    const int pick = between(0, static_cast<int>(strings.size()) - 1);
    string_ = strings[pick];
    stringLength_ = lengths[pick];
    stringStep_ = 0;
    frameInStep_ = 0;
}

void MixerBot::act(const FightView& view, OnScreenControls& controls) {
    const bool hit = view.selfHealth < lastHealth_;
    lastHealth_ = view.selfHealth;
    if (hit && stringLength_ == 0 && chance(0.6)) guard_ = between(20, 45);

    if (guard_ > 0) {
        --guard_;
        controls.stick(0.f, 0.f);
        controls.hold(Control::Defend, true);
        return;
    }
    controls.hold(Control::Defend, false);

    if (stringLength_ == 0) {
        if (!closeIn(view, controls, 1.15f)) return;
        pickString();
    }
    controls.stick(0.f, 0.f);
    const Control press = string_[stringStep_];
    // A press lasts two frames; the jump of a jump kick leads the kick by a few frames.
    controls.hold(press, frameInStep_ < 2);
    if (++frameInStep_ >= kStepFrames) {
        frameInStep_ = 0;
        if (++stringStep_ >= stringLength_) {
            stringLength_ = 0;
            if (chance(0.5)) guard_ = between(15, 35);
        }
    }
}

}  // namespace balance
