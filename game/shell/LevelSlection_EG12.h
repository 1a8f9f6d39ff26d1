#pragma once
// The level selection of the fight flow. Levels open in order as the player wins: the
// buttons up to the stored progress lose their locks. Choosing one stores it as the level to
// play and starts the fight two seconds later, behind the loading panel.
//
// Each level button's second child (child index 1) is its lock icon.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiButton.h"

namespace game {

class LevelSlection_EG12 : public engine::Component {
public:
    engine::ObjectRef loadingpanel;
    std::vector<engine::Ref<engine::UiButton>> LevelNum;  // button i starts level index i

    static constexpr float kLoadDelay = 2.f;

    void onStart() override;

    void LevelSelection(int num);
    void LevelSelection4LockBtn();  // the highest open level
    void Back();                    // to the character selection

    static void describe(engine::Describe<LevelSlection_EG12>& d);

private:
    engine::Sequence Onload();
    engine::Sequence Onload2();
};

}  // namespace game
