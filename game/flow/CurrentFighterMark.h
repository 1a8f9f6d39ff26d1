#pragma once
// Marks, on a panel of fighter portraits, the fighter who is in the ring now: whenever the
// panel opens, the child named "Current" of each portrait is shown on that fighter's portrait
// and hidden on the others. The mark is only a label: choosing is still the portraits' own.
#include "engine/core/Component.h"

namespace game {

class CurrentFighterMark : public engine::Component {
public:
    void onEnable() override;

    static void describe(engine::Describe<CurrentFighterMark>&) {}
};

}  // namespace game
