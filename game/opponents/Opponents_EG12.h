#pragma once
// Creates the opponent of the level being played ("level_number" in the preference store) where
// this component stands, and publishes it for the rest of the fight.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

namespace game {

class Opponents_EG12 : public engine::Component {
public:
    std::vector<engine::TemplateRef> Enemies;  // one per level, from level 0
    static inline engine::ObjectRef Opponent;  // the opponent of the current match
    int index = 0;                             // the level number read at creation

    void onCreate() override;

    static void describe(engine::Describe<Opponents_EG12>& d);
};

}  // namespace game
