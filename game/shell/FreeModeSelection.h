#pragma once
// The free-mode screen ("Free_Mode_Selection"): pick an arena and an opponent, then FIGHT.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"
#include "game/shell/AudioScript.h"

namespace game {

class FreeModeSelection : public engine::Component {
public:
    std::vector<engine::ObjectRef> arenaMarks;     // one per arena, shown on the chosen one
    std::vector<engine::ObjectRef> opponentMarks;  // one per opponent
    std::vector<std::string> opponentNames;
    engine::Ref<engine::UiText> opponentLabel;  // the chosen opponent's name
    std::string fightScene = "Free_Mode_Fight";

    void onStart() override;

    void ChooseArena(int index);
    void ChooseOpponent(int index);
    void Fight();
    void Back();

    static void describe(engine::Describe<FreeModeSelection>& d);

private:
    void click();
    void showChoice();
    bool leaving_ = false;
};

}  // namespace game
