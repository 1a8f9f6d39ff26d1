// Whole matches in the shipped fight scene, played with input scripts: the mission dialog,
// the five-second hold, the knock-out, the result screen and what the player picks there.
#include <gtest/gtest.h>

#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerMovement.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/core/PrefKeys.h"
#include "game/flow/UICharSelectionPortrait.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

// The scenarios load the fight scene, drive it with input scripts and simulated time, and read the
// outcome from the screens shown, the log and the stored preferences. Match loads the scene in its
// constructor, so scenarios that must store a level number first use a plain MatchWorld and load
// the scene themselves. Both fighters are reached through the static references in Opponents_EG12
// and PlayerSpawn_sh12, which change when the scene is loaded again or the player swaps, so they
// are read anew after such a step. The mission dialog holds the game's time at 0, so a fight needs
// the tap on START before anything can happen in it.
struct Match : MatchWorld {
    Match() {
        scenes().loadSceneNow("Game_myown");
        adoptInterface();
        frame();
    }
    // Looks the opponent up on each call, so it follows a reloaded scene. Null when there is no
    // opponent or it has no EnemyAI.
    game::EnemyAI* opponentAI() const {
        engine::Object* o = game::Opponents_EG12::Opponent.get();
        return o ? o->component<game::EnemyAI>() : nullptr;
    }
    game::PlayerMovement* playerMovement() const {
        auto* spawn = game::PlayerSpawn_sh12::instance.get();
        return spawn && spawn->player ? spawn->player->component<game::PlayerMovement>() : nullptr;
    }
    // A missing fighter makes this false too, so false alone does not prove that both were
    // released.
    bool fightersHeld() const {
        return opponentAI() && playerMovement() && !opponentAI()->enabled() && !playerMovement()->enabled();
    }
    // Taps START on the mission dialog and checks the hold of both fighters that follows.
    void startAndCheckTheHold() {
        // A failed ASSERT returns from this method only; the calling test carries on.
        ASSERT_TRUE(shown("Dialog")) << "the match opens behind the mission dialog";
        ASSERT_EQ(time().scale(), 0.f);
        // This second must not count towards the hold. If it did, 1.0 + 4.8 would already pass
        // five seconds and the second check below would find the fighters free.
        seconds(1.0);
        EXPECT_TRUE(fightersHeld()) << "frozen behind the dialog";
        play("+1 click 100 on StartButton\n");
        frames(3);
        ASSERT_EQ(time().scale(), 1.f);
        seconds(4.8);
        EXPECT_TRUE(fightersHeld()) << "both fighters wait five seconds";
        // Together with the 4.8 above this makes 5.1 seconds, so the two checks lie on either side
        // of the five-second mark.
        seconds(0.3);
        EXPECT_FALSE(fightersHeld()) << "then the fight is on";
    }
    // Needs a fighter that carries a Health_agwrhone; the pointer is not checked.
    void knockOut(engine::Object& fighter) { fighter.component<game::Health_agwrhone>()->SubstractHealth(1000); }
};

TEST(Scenario, WinThenNextOpensTheNextLevel) {
    Match m;
    m.startAndCheckTheHold();
    engine::LogCapture log;
    ASSERT_TRUE(game::Opponents_EG12::Opponent);
    // Copied as text because the opponent it came from does not outlast the next load of the
    // scene.
    const std::string firstOpponent = m.opponentAI()->enemyName;
    EXPECT_TRUE(m.shown("OpponentName") && !m.object("OpponentName")->component<engine::UiText>()->text.empty());
    m.knockOut(*game::Opponents_EG12::Opponent);
    // Five seconds of the match, stretched by the knock-out's slow motion.
    ASSERT_TRUE(m.until([&] { return m.shown("LevelComplete"); }, 8.0));
    EXPECT_TRUE(m.controller().sucessPanel->activeInHierarchy());
    EXPECT_TRUE(log.contains("EnemyRound1"));
    EXPECT_TRUE(log.contains("P"));
    m.seconds(1.5);  // the screen's fade from black is over
    m.play("+1 click 100 on NextButton\n");
    m.frames(3);
    // Level numbers count from 0, so 1 is the second level.
    EXPECT_EQ(m.prefs->getInt(game::prefkeys::LevelNumber), 1);
    EXPECT_EQ(m.prefs->getInt(game::prefkeys::Compare), 1);
    EXPECT_EQ(m.eventCount("LevelNumber"), 1);
    // The level selection opens with nothing of the fight's interface over it.
    m.frames(2);
    EXPECT_EQ(m.scenes().activeSceneName(), "LevelSelection");
    for (const char* screen : {"HUD", "TouchScreenControls", "LevelComplete", "GameOver", "PausePanel", "SwapPanel"})
        EXPECT_FALSE(m.shown(screen)) << screen;
    // Its next fight is the next level's opponent.
    m.scenes().loadSceneNow("Game_myown");
    m.frame();
    ASSERT_NE(m.opponentAI(), nullptr);
    EXPECT_NE(m.opponentAI()->enemyName, firstOpponent);
}

TEST(Scenario, LossShowsGameOver) {
    Match m;
    m.startAndCheckTheHold();
    engine::LogCapture log;
    m.knockOut(*game::PlayerSpawn_sh12::instance->player);
    ASSERT_TRUE(m.until([&] { return m.shown("GameOver"); }, 8.0));
    EXPECT_FALSE(m.shown("LevelComplete"));
    EXPECT_TRUE(log.contains("playerRound1"));
    EXPECT_TRUE(log.contains("E"));
    // Counted rather than just looked for: the end of the match must be handled once, although
    // frames keep running after the knock-out.
    EXPECT_EQ(log.count("Sucesss/Fail Player"), 1);
}

TEST(Scenario, PauseHoldsTheOpponentThenRestartHoldsBothAgain) {
    Match m;
    m.startAndCheckTheHold();
    m.seconds(1.0);
    m.play("+1 click 100 on PauseButton\n");
    m.frames(3);
    ASSERT_TRUE(m.shown("PausePanel"));
    EXPECT_FALSE(m.opponentAI()->enableAI);
    // The pause switches the opponent's AI off and leaves the clock running. The two seconds below
    // are therefore real game time in which an active opponent could have moved.
    EXPECT_EQ(m.time().scale(), 1.f);
    const glm::vec3 heldAt = game::Opponents_EG12::Opponent->transform().position();
    m.seconds(2.0);
    EXPECT_LT(glm::distance(game::Opponents_EG12::Opponent->transform().position(), heldAt), 0.05f)
        << "the opponent stands still behind the pause panel";
    // A copy of the reference that stays with the old opponent and turns false once that object is
    // destroyed, while the static one moves on to its successor.
    const engine::ObjectRef firstOpponent = game::Opponents_EG12::Opponent;
    m.play("+1 click 100 on RestartButton\n");
    // Both halves are needed: right after the tap the static reference still holds the old
    // opponent, so it would pass on its own.
    ASSERT_TRUE(m.until([&] { return !firstOpponent && game::Opponents_EG12::Opponent; }, 3.0))
        << "the scene was loaded again with a new opponent";
    m.frames(2);
    EXPECT_FALSE(m.shown("PausePanel"));
    m.startAndCheckTheHold();
}

TEST(Scenario, EachLevelFieldsItsOpponentAndTheHudNamesIt) {
    for (auto [level, name] : {std::pair{0, "Bolt Tanaka"}, std::pair{4, "Raven Kade"}, std::pair{9, "Iron Vex"}}) {
        MatchWorld m;
        // Must come before the load, because the opponent is chosen from this number when the
        // scene starts.
        m.prefs->setInt(game::prefkeys::LevelNumber, level);
        m.scenes().loadSceneNow("Game_myown");
        m.frames(2);
        ASSERT_TRUE(game::Opponents_EG12::Opponent) << level;
        EXPECT_EQ(game::Opponents_EG12::Opponent->component<game::EnemyAI>()->enemyName, name);
        EXPECT_EQ(m.object("OpponentName")->component<engine::UiText>()->text, name);
    }
}

TEST(Scenario, SwapPanelPutsThePickedFighterInTheRing) {
    Match m;
    m.startAndCheckTheHold();
    m.seconds(1.0);
    // A plain pointer that is used again after the swap. This works because the swap only
    // deactivates the old fighter; if it were destroyed, the pointer would dangle.
    engine::Object* before = game::PlayerSpawn_sh12::instance->player.get();
    m.play("+1 click 100 on SwapButton\n");
    m.frames(3);
    ASSERT_TRUE(m.shown("SwapPanel"));
    EXPECT_FALSE(m.opponentAI()->enableAI) << "the opponent waits while the player chooses";
    // Tells whether the portrait's child "Current" is visible; a portrait without one counts as
    // unmarked. The child is also inactive while its panel is hidden, so the answer means
    // something only with the swap panel open, which is why the panel is opened again at the end.
    const auto marked = [&](const std::string& portrait) {
        for (engine::Object* child : m.object(portrait)->children())
            if (child->name() == "Current") return child->activeInHierarchy();
        return false;
    };
    EXPECT_TRUE(marked("Crimson")) << "the fighter in the ring is marked";
    EXPECT_FALSE(marked("Volt"));
    m.play("+1 click 100 on Volt\n");
    m.frames(3);
    auto* volt = m.object("Volt")->component<game::UICharSelectionPortrait>();
    ASSERT_NE(volt, nullptr);
    EXPECT_TRUE(volt->Selected);
    m.play("+1 click 100 on ContinueButton\n");
    m.frames(3);
    EXPECT_FALSE(m.shown("SwapPanel"));
    EXPECT_TRUE(m.opponentAI()->enableAI);
    // Read again from the spawn, since Continue put another object in the ring.
    engine::Object* now = game::PlayerSpawn_sh12::instance->player.get();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->name(), "SuperheroVolt(Clone)");
    EXPECT_FALSE(before->activeSelf()) << "the old fighter is put aside";
    m.frame();
    EXPECT_EQ(m.object("Portrait")->component<engine::UiImage>()->sprite, "ui_portrait_volt");
    m.play("+1 click 100 on SwapButton\n");
    m.frames(3);
    EXPECT_TRUE(marked("Volt")) << "the mark follows the swap";
    EXPECT_FALSE(marked("Crimson"));
}

// The first four levels field opponents that keep their distance; a player who only waits
// must still be fought, and on the first level lose in the end.
TEST(Scenario, AWaitingPlayerIsAttackedOnTheCautiousLevels) {
    for (const int level : {0, 2, 3}) {
        MatchWorld m;
        m.prefs->setInt(game::prefkeys::LevelNumber, level);
        m.scenes().loadSceneNow("Game_myown");
        m.adoptInterface();
        m.frame();
        ASSERT_TRUE(game::Opponents_EG12::Opponent);
        auto* ai = game::Opponents_EG12::Opponent->component<game::EnemyAI>();
        // Guards the premise: against an opponent that engages at once, the check for lost health
        // would say nothing about the cautious ones.
        ASSERT_NE(ai->enemyTactic, game::ENEMYTACTIC::ENGAGE) << "level " << level << " is a cautious one";
        m.play("+1 click 100 on StartButton\n");
        auto* health = game::PlayerSpawn_sh12::instance->player->component<game::Health_agwrhone>();
        // Both fighters are still in their five-second hold here, so this is the health before any
        // hit.
        const int full = health->CurrentHp;
        // The limit includes the five-second hold, which leaves about twenty seconds for the first
        // hit to land.
        EXPECT_TRUE(m.until([&] { return health->CurrentHp < full; }, 25.0)) << "level " << level;
    }
}

TEST(Scenario, AWaitingPlayerLosesTheFirstLevel) {
    Match m;
    m.play("+1 click 100 on StartButton\n");
    // Four minutes of game time, taken in steps of a thirtieth of a second to keep the number of
    // frames down: 7200 at most.
    EXPECT_TRUE(m.until([&] { return m.shown("GameOver"); }, 240.0, 1.0 / 30))
        << "the opponent kept its distance from a player who never moved";
    EXPECT_FALSE(m.shown("LevelComplete"));
}

}  // namespace
}  // namespace match_test
