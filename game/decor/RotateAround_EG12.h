#pragma once
// The opening orbit of the fight camera: while the fighters are held before the fight the
// camera rig circles the ring once, then hands over to the follow camera on the same object.
// The follow camera stays off while the orbit runs, so that the two never fight over the rig.
#include "engine/core/Component.h"

namespace game {

class RotateAround_EG12 : public engine::Component {
public:
    engine::ObjectRef target;  // the orbit's centre
    bool Check = false;        // orbiting

    static constexpr float kDegreesPerSecond = 90.f;
    static constexpr float kOrbitSeconds = 4.f;  // one full turn

    void onStart() override;
    void onFrame() override;
    // Ends the orbit at once: the follow camera takes over.
    void ResetValue();

    static void describe(engine::Describe<RotateAround_EG12>& d);

private:
    void setFollowEnabled(bool enabled);
    bool timerStarted_ = false;
    float turned_ = 0.f;  // degrees so far
};

}  // namespace game
