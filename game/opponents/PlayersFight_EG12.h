#pragma once
// Holds both fighters still for the first seconds of a match: the player cannot walk or jump
// (its attacks stay live) and the opponent does nothing at all; then releases them.
#include "engine/core/Component.h"

namespace game {

class PlayersFight_EG12 : public engine::Component {
public:
    static constexpr float kHoldSeconds = 5.f;

    void onStart() override;
    void Players();

    static void describe(engine::Describe<PlayersFight_EG12>& d);

private:
    void hold(bool held);
};

}  // namespace game
