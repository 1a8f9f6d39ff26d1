// The HUD decides the match: a knock-out seen by the health bars leads, five seconds later,
// to the result screen, with the banners, counters and log lines on the way.
#include <gtest/gtest.h>

#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/core/PrefKeys.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

struct HudMatch : MatchWorld {
    HudMatch() {
        makeInterface();
        engine::Object& mission = makeMissionDialog();
        player = &makeFighter("Player");
        opponent = &makeFighter("Enemy");
        frame();
        mission.component<game::StartMissionGame>()->TScale1();  // the player pressed START
    }
    void knockOut(engine::Object& fighter) { fighter.component<game::Health_agwrhone>()->SubstractHealth(1000); }
    game::HealthBar& bar(const std::string& name) { return *object(name)->component<game::HealthBar>(); }
    std::string text(const std::string& name) { return object(name)->component<engine::UiText>()->text; }

    engine::Object* player = nullptr;
    engine::Object* opponent = nullptr;
};

struct Outcome {
    const char* name;
    bool opponentKnockedOut;
    const char* screen;      // the result screen shown
    const char* otherScreen;  // the one that stays hidden
    const char* countLine;   // logged by each bar at the knock-out
    const char* resultLine;  // logged when the result screen is asked for
    const char* banner;      // win or lose banner, 2 s after the knock-out
};

class MatchOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(MatchOutcome, KnockOutShowsTheResultScreenFiveSecondsLater) {
    const Outcome& c = GetParam();
    HudMatch m;
    engine::LogCapture log;
    m.knockOut(c.opponentKnockedOut ? *m.opponent : *m.player);
    m.frame();
    // Each of the two bars counts the knock-out on its own.
    EXPECT_EQ(log.count(c.countLine), 2);
    m.seconds(2.1);
    EXPECT_TRUE(m.shown(c.banner));
    m.seconds(2.0);
    EXPECT_FALSE(m.shown(c.banner)) << "the banner stays for two seconds";
    EXPECT_FALSE(m.shown(c.screen)) << "not before five seconds";
    m.seconds(1.0);
    EXPECT_TRUE(m.shown(c.screen));
    EXPECT_FALSE(m.shown(c.otherScreen));
    EXPECT_FALSE(m.shown("HUD")) << "the result screen replaces the other screens";
    EXPECT_GE(log.count(c.resultLine), 1);
    // Decided: the counters start again from zero for the next match.
    EXPECT_EQ(m.bar("PlayerBar").RoundcounterEnemy + m.bar("PlayerBar").RoundcounterPlayer, 0);
    EXPECT_EQ(m.bar("OpponentBar").ForRound, 0);
    EXPECT_EQ(m.text("PlayerWins"), "0");
}

INSTANTIATE_TEST_SUITE_P(Hud, MatchOutcome,
                         ::testing::Values(Outcome{"won", true, "LevelComplete", "GameOver", "EnemyRound1", "P", "Win"},
                                           Outcome{"lost", false, "GameOver", "LevelComplete", "playerRound1", "E", "Lose"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Hud, WonMatchShowsTheSuccessPanelAndRunsTheResultAdStepOnce) {
    HudMatch m;
    engine::LogCapture log;
    m.knockOut(*m.opponent);
    m.seconds(5.2);
    // Both bars asked for the result screen, the paced ad step ran for the first only.
    EXPECT_EQ(log.count("P"), 2);
    EXPECT_EQ(log.count("Sucesss/Fail Player"), 1);
    EXPECT_EQ(game::enemyDisable_EG12::show_even_ad, 2);
    EXPECT_TRUE(game::StartMissionGame::showad);
    ASSERT_TRUE(m.controller().sucessPanel);
    EXPECT_TRUE(m.controller().sucessPanel->activeInHierarchy());
}

TEST(Hud, OnlyExactlyZeroIsAKnockOut) {
    HudMatch m;
    engine::LogCapture log;
    game::Health_agwrhone::onHealthChange.raise(0.001f, m.opponent);
    m.seconds(6.0);
    EXPECT_EQ(log.count("EnemyRound1"), 0);
    EXPECT_FALSE(m.shown("LevelComplete"));
    EXPECT_TRUE(m.shown("HUD"));
}

TEST(Hud, EachBarFollowsItsOwnFighter) {
    HudMatch m;
    auto* playerSlider = m.bar("PlayerBar").HpSlider.get();
    auto* opponentSlider = m.bar("OpponentBar").HpSlider.get();
    ASSERT_NE(playerSlider, nullptr);
    ASSERT_NE(opponentSlider, nullptr);
    m.player->component<game::Health_agwrhone>()->SubstractHealth(5);
    EXPECT_FLOAT_EQ(playerSlider->value, 0.75f);
    EXPECT_FLOAT_EQ(opponentSlider->value, 1.f) << "the player's change leaves the opponent's bar alone";
    m.opponent->component<game::Health_agwrhone>()->SubstractHealth(10);
    EXPECT_FLOAT_EQ(opponentSlider->value, 0.5f);
    EXPECT_FLOAT_EQ(playerSlider->value, 0.75f);
}

TEST(Hud, OpponentBarAppearsWithTheOpponentsHealthAndGoesTwoSecondsAfterItsKnockOut) {
    MatchWorld m;
    m.makeInterface();
    m.frame();
    auto& bar = *m.object("OpponentBar")->component<game::HealthBar>();
    EXPECT_FALSE(bar.HpSlider->object().activeSelf()) << "hidden until the opponent's health is known";
    EXPECT_TRUE(m.object("PlayerBar")->component<game::HealthBar>()->HpSlider->object().activeSelf());
    engine::Object& opponent = m.makeFighter("Enemy");
    m.frame();  // its health announces itself when it starts
    EXPECT_TRUE(bar.HpSlider->object().activeSelf());
    opponent.component<game::Health_agwrhone>()->SubstractHealth(100);
    m.seconds(1.9);
    EXPECT_TRUE(bar.HpSlider->object().activeSelf());
    m.seconds(0.2);
    EXPECT_FALSE(bar.HpSlider->object().activeSelf());
}

TEST(Hud, BannersRunRoundThenFightThenNothing) {
    MatchWorld m;
    m.makeInterface();
    m.frame();
    EXPECT_TRUE(m.shown("Round1"));
    EXPECT_FALSE(m.shown("Fight"));
    m.seconds(2.05);
    EXPECT_FALSE(m.shown("Round1"));
    EXPECT_TRUE(m.shown("Fight"));
    m.seconds(2.05);
    EXPECT_FALSE(m.shown("Fight"));
    // RoundText (the restart's) runs the sequence again without changing the published bar.
    game::HealthBar* published = game::HealthBar::instance.get();
    m.object("PlayerBar")->component<game::HealthBar>()->RoundText();
    EXPECT_TRUE(m.shown("Round1"));
    EXPECT_EQ(game::HealthBar::instance.get(), published);
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

// Over the two bars: the fighter chosen on the selection screen, named as the selection
// names it, and the level's opponent by its own name; in the brawl the same for the player.
TEST(Hud, NamesTheChosenFighterAndTheOpponentAsChosen) {
    struct Case {
        const char* chosen;  // none: the spawn point's own fighter
        const char* playerName;
        int level;
        const char* opponentName;
    };
    for (const Case c : {Case{"", "CRIMSON COMET", 0, "Bolt Tanaka"}, Case{"RobotIronclad", "IRONCLAD", 9, "Iron Vex"}}) {
        for (const char* scene : {"Game_myown", "Waves"}) {
            MatchWorld m;
            if (*c.chosen) game::GlobalPlayerData::Player1Prefab.asset = m.resources().findTemplate(c.chosen);
            m.prefs->setInt(game::prefkeys::LevelNumber, c.level);
            m.scenes().loadSceneNow(scene);
            m.frames(2);
            const auto text = [&](const char* name) { return m.object(name)->component<engine::UiText>()->text; };
            EXPECT_EQ(text("PlayerName"), c.playerName) << scene;
            if (std::string(scene) == "Game_myown") {
                EXPECT_EQ(text("OpponentName"), c.opponentName);
            }
        }
    }
}

// A swap of fighter mid-fight renames the bar.
TEST(Hud, ThePlayersNameFollowsAFighterSwap) {
    MatchWorld m;
    m.scenes().loadSceneNow("Game_myown");
    m.frames(2);
    const auto name = [&] { return m.object("PlayerName")->component<engine::UiText>()->text; };
    EXPECT_EQ(name(), "CRIMSON COMET");
    game::GlobalPlayerData::Player1Prefab.asset = m.resources().findTemplate("RobotTitan");
    m.frame();
    EXPECT_EQ(name(), "TITAN");
}

}  // namespace
}  // namespace match_test
