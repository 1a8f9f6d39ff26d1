#pragma once
// The privacy consent popup. While it is open the game's clock stands still, so that nothing
// timed on game time moves on behind it; agreeing closes it and lets time run again.
//
// The popup asks once per run of the app: a popup that starts after the player has agreed
// in this run closes at once and leaves the clock alone. Nothing is stored, so the next
// start of the app asks again.
#include "engine/core/Component.h"

namespace game {

class PPSCRIPT : public engine::Component {
public:
    static inline bool agreedThisRun = false;

    void onStart() override;

    void AGREE();
    void PrivacyPolicy();  // opens the stored privacy policy link

    static void describe(engine::Describe<PPSCRIPT>& d);
};

}  // namespace game
