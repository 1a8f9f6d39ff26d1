#pragma once
// Breaking free of a long string of blows. A string of one attack thrown again and again
// (punch after punch) would keep the opponent in its hit reaction for as long as the player
// keeps tapping; after `blows` of them in a row, each within `gap` seconds of the one before,
// the opponent breaks out of it with a counter, its quickest attack thrown as a push that
// knocks the player down, as fighters do against mashing.
//
// What counts is a repeated attack: blows of one kind (the attack's name without its step
// number: Punch1, Punch2 and Punch3 are all punches). A kick among the punches, or a pause
// longer than `gap`, starts a new string, so a varied attack still lands in full. Blocked
// blows count too: covering up does not end a string that is still coming.
#include <string>
#include <string_view>

#include "game/opponents/OpponentReflex.h"

namespace game {

class StringBreaker : public OpponentReflex {
public:
    int blows = 0;     // blows of one kind in a row before it breaks free; 0: it never does
    float gap = 0.7f;  // seconds between two blows of one string at most

    // Blows of the current string so far.
    int stringLength() const { return length_; }
    // The kind of attack a blow is: its name without the step number at its end.
    static std::string_view kindOf(std::string_view animTrigger);

    void onFrame() override;

    static void describe(engine::Describe<StringBreaker>& d);

protected:
    void blowReceived(const DamageObject& blow, bool blocked) override;

private:
    std::string kind_;  // the kind of the current string
    float lastBlowAt_ = 0.f;
    int length_ = 0;
    bool breakFree_ = false;  // the string is long enough: break out at the next frame
};

}  // namespace game
