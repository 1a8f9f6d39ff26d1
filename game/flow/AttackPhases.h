#pragma once
// An attack's frames as a fighting-game player counts them: start-up (from the press to the
// first hit check), active (the frames its hit checks span) and recovery (to the end of the
// attack's duration in its table), at 60 frames a second. Read from the attack's record and
// the clip its animation trigger leads to in the fighter's controller.
#include <optional>

#include "engine/animation/AnimatorController.h"
#include "game/core/DamageObject.h"

namespace game {

struct AttackPhases {
    static constexpr float kFramesPerSecond = 60.f;

    int startup = 0;
    int active = 0;
    int recovery = 0;

    // Nothing when the controller has no state behind the trigger, or its clip no hit check.
    static std::optional<AttackPhases> of(const DamageObject& attack, const engine::AnimatorController& controller);
    friend bool operator==(const AttackPhases&, const AttackPhases&) = default;
};

}  // namespace game
