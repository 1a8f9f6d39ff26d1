// The dialogs over a fight that keep the fight beneath as a still picture (a backdrop marked
// freezesBelow) may only do so while the fight's clock stands still, or the player would watch
// a frozen picture of a fight that goes on; and a dialog over a stopped fight should freeze it,
// or the whole 3D view is drawn again every frame for nothing. Each cover is opened the way the
// game opens it, in the Time Attack fights, the brawl's and the gym's pause and the level fight.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/UiImage.h"
#include "game/core/Health_agwrhone.h"
#include "game/flow/TimeController.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/timeattack/TimeAttackRun.h"

namespace timeattack_test {
namespace {

bool freezesBelow(const engine::Object& o) {
    if (const auto* image = o.component<engine::UiImage>(); image && image->freezesBelow) return true;
    for (const engine::Object* child : o.children())
        if (freezesBelow(*child)) return true;
    return false;
}

void knockOut(engine::Object* fighter) {
    ASSERT_TRUE(fighter);
    fighter->component<game::Health_agwrhone>()->SubstractHealth(100000);
}

engine::Object* player(MenuRun& run) { return run.objects().findWithTag("Player"); }

void protectPlayer(MenuRun& run) {
    ASSERT_TRUE(player(run));
    player(run)->component<game::Health_agwrhone>()->invulnerable = true;
}

struct Cover {
    const char* scene;
    int level;  // the Time Attack level chosen before the scene loads (0: none)
    const char* dialog;
    std::function<void(MenuRun&)> open;  // what the player or the fight does to bring it up
};

void start(MenuRun& run) { run.tap("StartButton"); }

const Cover kCovers[] = {
    {"korinGame", 1, "PausedDialog", [](MenuRun& run) { run.tap("PauseButton"); }},
    {"korinGame", 1, "SuccessDialog", [](MenuRun&) { knockOut(game::Opponents_EG12::Opponent.get()); }},
    {"korinGame", 1, "FailedDialog", [](MenuRun& run) { knockOut(player(run)); }},
    {"korinGame", 1, "TimeUpDialog",
     [](MenuRun& run) {
         protectPlayer(run);
         game::MainScript::targetTime = 0.5f;
     }},
    {"Free_Mode_Fight", 0, "MissionDialog", [](MenuRun&) {}},
    {"Free_Mode_Fight", 0, "PausedDialog",
     [](MenuRun& run) {
         start(run);
         run.tap("PauseButton");
     }},
    {"Free_Mode_Fight", 0, "SuccessDialog",
     [](MenuRun& run) {
         start(run);
         knockOut(game::Opponents_EG12::Opponent.get());
     }},
    {"Free_Mode_Fight", 0, "GameOverDialog",
     [](MenuRun& run) {
         start(run);
         knockOut(player(run));
     }},
    {"Free_Mode_Fight", 0, "TimesUpDialog",
     [](MenuRun& run) {
         start(run);
         protectPlayer(run);
         run.objects().find<game::TimeController>()->timeToCompleteLevel = 0.5f;
     }},
    {"Free_Mode_Fight", 0, "GetHealthDialog",
     [](MenuRun& run) {
         start(run);
         auto* health = player(run)->component<game::Health_agwrhone>();
         health->SubstractHealth(health->MaxHp * 3 / 4 + 1);
     }},
    {"Free_Mode_Fight", 0, "FailedDialog",
     [](MenuRun& run) {
         start(run);
         auto* health = player(run)->component<game::Health_agwrhone>();
         health->SubstractHealth(health->MaxHp * 3 / 4 + 1);
         run.frame();
         run.tap("DeclineButton");
     }},
    {"Free_Mode_Fight", 0, "CommercialPanel",
     [](MenuRun& run) {
         start(run);
         protectPlayer(run);
         run.objects().find<game::startmission>()->comercialTime();
     }},
    {"Waves", 0, "PausePanel", [](MenuRun& run) { run.tap("PauseButton"); }},
    {"Waves", 0, "BrawlLost", [](MenuRun& run) { knockOut(player(run)); }},
    {"Training", 0, "PausePanel", [](MenuRun& run) { run.tap("PauseButton"); }},
    {"Game_myown", 0, "MissionDialog", [](MenuRun&) {}},
    {"Game_myown", 0, "PausePanel",
     [](MenuRun& run) {
         start(run);
         run.seconds(6.0);  // past the fighters' hold and the call to fight
         run.tap("PauseButton");
     }},
    {"Game_myown", 0, "LevelComplete",
     [](MenuRun& run) {
         start(run);
         run.seconds(6.0);
         knockOut(run.objects().findWithTag("Enemy"));
     }},
    {"Game_myown", 0, "GameOver",
     [](MenuRun& run) {
         start(run);
         run.seconds(6.0);
         knockOut(player(run));
     }},
};

TEST(FreezingCovers, ADialogFreezesTheFightBeneathExactlyWhenItsClockStandsStill) {
    for (const Cover& cover : kCovers) {
        SCOPED_TRACE(std::string(cover.scene) + " / " + cover.dialog);
        TimeAttackRun ta(cover.scene, cover.level);
        MenuRun& run = ta.run();
        run.seconds(1.5);  // the brawl and the gym open with a fade from black
        cover.open(run);
        ASSERT_TRUE(run.until([&] { return run.shown(cover.dialog); }, 12.0));
        // A second with the cover up: a clock stopped at the moment it opened stays stopped.
        run.seconds(1.0);
        ASSERT_TRUE(run.shown(cover.dialog));
        const bool clockStopped = run.time().scale() == 0.f;
        EXPECT_EQ(freezesBelow(*run.object(cover.dialog)), clockStopped)
            << (clockStopped ? "the fight stands still beneath, yet it is drawn again every frame"
                             : "the fight goes on beneath a still picture of it");
    }
}

}  // namespace
}  // namespace timeattack_test
