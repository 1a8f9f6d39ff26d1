#pragma once
// A weapon or pickup on display: turns about its own vertical axis, 90 degrees a second.
#include "engine/core/Component.h"

namespace game {

class Weapn_Rotator : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 90.f;

    void onFrame() override;

    static void describe(engine::Describe<Weapn_Rotator>&) {}
};

}  // namespace game
