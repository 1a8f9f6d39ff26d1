#pragma once
// One Time Attack fight, on the object of the fight's dialogs. It puts the opponent of the
// level (level mode) or the one picked for free mode into the ring, shows the picked arena,
// and follows the fight: a knock-out stops the clock, a level won in time opens the next one
// (kept in the store), and in free mode a player low on health is offered a refill once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/UiText.h"
#include "game/core/Health_agwrhone.h"
#include "game/flow/GameDialogs.h"
#include "game/shell/MainScript.h"

namespace game {

class TimeAttackMatch : public engine::Component {
public:
    std::vector<engine::TemplateRef> Opponents;  // level mode: level n fights Opponents[n - 1]
    std::vector<engine::ObjectRef> Arenas;       // free mode: the picked one is shown
    bool levelMode = true;
    engine::Ref<MainScript> clock;  // level mode's clock
    engine::Ref<GameDialogs> dialogs;
    engine::ObjectRef spawnPoint;              // where the opponent enters; this object when unset
    engine::Ref<engine::UiText> levelLabel;  // "LEVEL 3" or "FREE FIGHT"
    engine::ObjectRef nextButton;              // the victory's Next, which the last level has not
    engine::Ref<engine::UiText> victoryLine;   // says what the win opened
    float healthOfferBelow = 0.f;  // the refill offer when the player's health falls below; 0: none
    bool healthOffered = false;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void GetHealth();  // the offer's accept button
    void NextLevel();  // sent by the dialogs' Next before the scene reloads

    // The level being played, 1 … 10.
    static int currentLevel();

    static void describe(engine::Describe<TimeAttackMatch>& d);

private:
    void spawnOpponent(int index);
    void onHealthChanged(float percentage, engine::Object* fighter);
    void stopClocks();
    void unlockNextLevel();

    Health_agwrhone::OnHealthChange::Token subscription_ = 0;
};

}  // namespace game
