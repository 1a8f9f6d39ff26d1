#pragma once
// The clock of a Time Attack level ("korinGame"): the level's time limit counts down as
// "MM : SS"; at zero the fight stops on the time-up panel. A knock-out of the opponent first
// stops the clock (Add_Play).
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace game {

class MainScript : public engine::Component {
public:
    engine::ObjectRef ChotaRCC;  // the player's fighter; found by its tag when not set
    engine::Ref<engine::UiText> TimeText;
    engine::ObjectRef pause_Button;
    static inline float targetTime = 0.f;  // seconds left
    bool Time_Addi_Stopper = false;        // the time-up step is armed
    engine::ObjectRef Time_Up;

    // Seconds per level, levels 1 … 10 (level 7 is shorter than level 6).
    static constexpr std::array<float, 10> kLevelTimes{110, 120, 135, 140, 145, 150, 140, 160, 165, 170};

    void onStart() override;
    void onFrame() override;

    void Add_Play();  // disarms the time-up step

    // The time limit of a level; a level outside the table gets the first level's time
    // rather than 0, which would time up at once.
    static float levelTime(int level);
    static std::string ToHourseMinutesSeconds(float x);
    static std::string ToDualDigit(int value);

    static void describe(engine::Describe<MainScript>& d);
};

}  // namespace game
