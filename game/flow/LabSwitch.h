#pragma once
// The switch that brings the training lab into every fight: on for one run with the runner's
// --lab, or by the player's setting (kept in the preference store, off until switched on).
// Placed in the fight scenes: with the switch on and no lab in the scene yet, it adds the
// lab's overlay from its template; with it off it adds nothing, so the fight pays nothing.
#include "engine/core/Component.h"

namespace game {

class LabSwitch : public engine::Component {
public:
    static constexpr const char* kTemplate = "TrainingLab";
    // Set by the runner for the whole run; not kept.
    static inline bool onForRun = false;

    static bool isOn(engine::Services& services);
    // The player's setting, written through to the preference store.
    static bool setting(engine::Services& services);
    static void setSetting(engine::Services& services, bool on);

    void onStart() override;

    static void describe(engine::Describe<LabSwitch>& d);
};

}  // namespace game
