#pragma once
// The Time Attack splash: loads the player's settings for the run, then opens the Time Attack
// menu three seconds later.
#include "engine/core/Component.h"

namespace game {

class Splash_To_Main_Script : public engine::Component {
public:
    static constexpr float kShowTime = 3.f;

    void onStart() override;
    void Back();  // back to the game's main menu instead


    static void describe(engine::Describe<Splash_To_Main_Script>& d);

private:
    engine::Sequence Move_To_Main_Menu();
};

}  // namespace game
