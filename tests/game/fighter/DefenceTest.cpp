// Blocking, blows, the hit series that knocks down, the knockdown itself and death.
#include "FighterWorld.h"

using namespace fighter_test;

namespace {

struct Defence : FighterWorld {
    engine::Object& attacker = at("Attacker", -1.f);  // in front of the fighter (it faces -x)

    engine::Object& at(const std::string& name, float x) {
        engine::Object& o = objects().createObject(name);
        o.transform().setPosition({x, 0.f, 0.f});
        return o;
    }
    void strike(int damage = 1) { combat->Hit(blow(attacker, damage)); }
};

}  // namespace

struct SeriesCase {
    const char* name;
    double firstGap, secondGap;  // seconds between the three blows
    UNITSTATE afterThird;
    int count;  // the series after the third blow
};

class HitSeries : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(HitSeries, TheThirdHitWithinTwoSecondsKnocksDown) {
    Defence w;
    w.seconds(0.5);
    w.strike();
    EXPECT_EQ(w.state(), UNITSTATE::HIT);
    w.seconds(GetParam().firstGap);
    w.strike();
    w.seconds(GetParam().secondGap);
    w.strike();
    EXPECT_EQ(w.state(), GetParam().afterThird);
    EXPECT_EQ(w.combat->hitKnockDownCount, GetParam().count);
    EXPECT_EQ(w.health->CurrentHp, 17);
}

INSTANTIATE_TEST_SUITE_P(Defence, HitSeries,
                         ::testing::Values(SeriesCase{"Quick", 0.5, 0.5, UNITSTATE::KNOCKDOWN, 0},
                                           SeriesCase{"JustInside", 1.9, 1.9, UNITSTATE::KNOCKDOWN, 0},
                                           SeriesCase{"PauseRestarts", 0.5, 2.05, UNITSTATE::HIT, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Defence, ABlowWithinTheThresholdOfAHitIsIgnored) {
    Defence w;
    w.seconds(0.5);
    w.strike(2);
    w.seconds(0.1);
    w.strike(2);
    EXPECT_EQ(w.health->CurrentHp, 18);
    EXPECT_EQ(w.combat->hitKnockDownCount, 1);
    w.seconds(0.15);  // 0.25 s after the hit
    w.strike(2);
    EXPECT_EQ(w.health->CurrentHp, 16);
}

TEST(Defence, AHitReactionEndsAfterTheRecoveryTime) {
    Defence w;
    w.seconds(0.5);
    w.strike();
    EXPECT_TRUE(w.model->animator->isTriggerSet("Hit1") || w.model->animator->isTriggerSet("Hit2"));
    w.seconds(0.3);
    EXPECT_EQ(w.state(), UNITSTATE::HIT);
    w.seconds(0.15);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
    // Pushed away from the attacker, who stands at smaller x.
    EXPECT_GT(w.position().x, 0.02f);
}

TEST(Defence, ABlowCutsAnAttackShort) {
    Defence w;
    w.seconds(0.5);
    FighterWorld::press(INPUTACTION::PUNCH);
    ASSERT_EQ(w.state(), UNITSTATE::PUNCH);
    w.strike();
    EXPECT_EQ(w.state(), UNITSTATE::HIT);
    EXPECT_FALSE(w.combat->isCallPending("Ready") && w.combat->continuePunchCombo);
    w.seconds(0.45);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
}

struct BlockCase {
    const char* name;
    float attackerX;  // the fighter faces -x
    bool fromBehindToo;
    bool defenceOverride;
    bool blocked;
};

class Blocking : public ::testing::TestWithParam<BlockCase> {};

TEST_P(Blocking, StopsBlowsFromTheFrontOnly) {
    Defence w;
    w.combat->blockAttacksFromBehind = GetParam().fromBehindToo;
    engine::Object& attacker = w.at("Other", GetParam().attackerX);
    w.seconds(0.5);
    game::InputManager::defendKeyDown = true;  // the defend button held
    w.frames(2);
    ASSERT_EQ(w.state(), UNITSTATE::DEFEND);
    ASSERT_TRUE(w.animBool("Defend"));
    game::DamageObject d = blow(attacker, 3);
    d.DefenceOverride = GetParam().defenceOverride;
    w.combat->Hit(d);
    EXPECT_EQ(w.health->CurrentHp, GetParam().blocked ? 20 : 17);
    EXPECT_EQ(w.state(), GetParam().blocked ? UNITSTATE::DEFEND : UNITSTATE::HIT);
    EXPECT_EQ(w.animBool("Defend"), GetParam().blocked);
    // A blocked blow does not count as a hit.
    EXPECT_EQ(w.combat->hitKnockDownCount, GetParam().blocked ? 0 : 1);
    if (GetParam().blocked) {
        // Pushed back, away from the attacker, and still blocking.
        const float x = w.position().x;
        w.seconds(0.2);
        EXPECT_GT(std::abs(w.position().x - x), 0.05f);
        EXPECT_LT((w.position().x - x) * (GetParam().attackerX), 0.f);
        EXPECT_EQ(w.state(), UNITSTATE::DEFEND);
    }
}

INSTANTIATE_TEST_SUITE_P(Defence, Blocking,
                         ::testing::Values(BlockCase{"Front", -1.f, false, false, true},
                                           BlockCase{"Behind", 1.f, false, false, false},
                                           BlockCase{"BehindAllowed", 1.f, true, false, true},
                                           BlockCase{"Unblockable", -1.f, false, true, false},
                                           BlockCase{"UnblockableBehindAllowed", 1.f, true, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Defence, ReleasingDefendReturnsToIdle) {
    Defence w;
    game::InputManager::defendKeyDown = true;
    w.frames(2);
    ASSERT_EQ(w.state(), UNITSTATE::DEFEND);
    // Blocking holds the fighter still whatever the stick says.
    w.stick({1.f, 0.f});
    w.seconds(0.3);
    EXPECT_NEAR(w.position().x, 0.f, 0.02f);
    game::InputManager::defendKeyDown = false;
    w.stick({0.f, 0.f});
    w.frames(2);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
    EXPECT_FALSE(w.animBool("Defend"));
}

TEST(Defence, TheFatalBlowPlaysNoReactionAndStopsTheOpponents) {
    Defence w;
    w.seconds(0.5);
    w.health->CurrentHp = 2;
    w.strike(5);
    EXPECT_EQ(w.health->CurrentHp, 0);
    EXPECT_TRUE(w.combat->isDead);
    EXPECT_TRUE(w.movement->isDead);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);  // neither HIT nor KNOCKDOWN
    EXPECT_FALSE(w.model->animator->isTriggerSet("Hit1") || w.model->animator->isTriggerSet("Hit2"));
    EXPECT_FALSE(w.model->animator->isTriggerSet("KnockDown_Up"));
    EXPECT_TRUE(w.animBool("Death"));
    EXPECT_EQ(w.registry.playerDeaths, 1);
    // Further blows: "Death" again, ignored; the dead fighter does nothing.
    w.seconds(0.5);
    w.strike(5);
    EXPECT_EQ(w.registry.playerDeaths, 1);
    FighterWorld::press(INPUTACTION::PUNCH);
    game::InputManager::defendKeyDown = true;
    w.frames(2);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
    EXPECT_FALSE(w.animBool("Defend"));
}

TEST(Defence, KnockdownAndStandUpIgnoreBlowsAndInput) {
    Defence w;
    w.seconds(0.5);
    game::DamageObject heavy = blow(w.attacker, 2);
    heavy.knockDown = true;
    w.combat->Hit(heavy);
    ASSERT_EQ(w.state(), UNITSTATE::KNOCKDOWN);
    int checked = 0;
    std::vector<UNITSTATE> seen;
    ASSERT_TRUE(w.until(
        [&] {
            const UNITSTATE s = w.state();
            if (seen.empty() || seen.back() != s) seen.push_back(s);
            if (s == UNITSTATE::IDLE) return true;
            // Every half second or so: a blow, a punch, a kick, the stick, a jump.
            if (++checked % 20 == 0) {
                const int hp = w.health->CurrentHp;
                w.combat->Hit(blow(w.attacker, 1));
                FighterWorld::press(INPUTACTION::PUNCH);
                FighterWorld::press(INPUTACTION::KICK);
                FighterWorld::press(INPUTACTION::JUMP);
                w.stick({1.f, 1.f});
                w.combat->Ready();  // as an attack clip cut short by the fall reports its end
                EXPECT_EQ(w.health->CurrentHp, hp);
                EXPECT_EQ(w.state(), s);
            }
            return false;
        },
        6.0));
    EXPECT_EQ(seen, (std::vector<UNITSTATE>{UNITSTATE::KNOCKDOWN, UNITSTATE::STANDUP, UNITSTATE::IDLE}));
    EXPECT_EQ(w.health->CurrentHp, 18);
    // Launched away from the attacker (at smaller x) and up, then slid to a stop.
    EXPECT_GT(w.position().x, 1.f);
    EXPECT_NEAR(w.position().y, 0.f, 0.05f);
}

// The end of an action is the fighter's own decision: its timed Ready and its animation's end
// both report, the first one ends the action, and an animation that began before the action
// in hand (the end of the one before) cannot cut it short.
TEST(ActionEnd, ABlowInTheFrameTheAttacksClipEndsIsNotCutShortByThatEnd) {
    Defence w;
    FighterWorld::press(INPUTACTION::PUNCH);
    w.seconds(0.2);  // the punch's animation plays
    ASSERT_EQ(w.state(), UNITSTATE::PUNCH);
    // The blow lands, and before the next animation step the punch's clip reports its end.
    w.strike();
    ASSERT_EQ(w.state(), UNITSTATE::HIT);
    w.model->Ready();
    EXPECT_EQ(w.state(), UNITSTATE::HIT) << "the punch's end ended the flinch";
    EXPECT_TRUE(w.combat->isCallPending("Ready"));
    // An animation begun after the blow (the test fighter has no flinch clip: the stand that
    // follows the punch's) ending first ends the flinch, and its timed end is spent.
    ASSERT_TRUE(w.until([&] { return w.model->animator->currentStateName() == "Idle"; }, 0.3));
    ASSERT_EQ(w.state(), UNITSTATE::HIT);
    w.model->Ready();
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
    EXPECT_FALSE(w.combat->isCallPending("Ready"));
}

TEST(ActionEnd, AChainStepStartedByTheLastOnesDurationOutlivesThatOnesAnimation) {
    FighterWorld w;
    w.post(-0.9f);
    FighterWorld::press(INPUTACTION::PUNCH);
    const double firstStart = w.now();
    w.frames(2);
    FighterWorld::press(INPUTACTION::PUNCH);  // queued
    ASSERT_TRUE(w.until([&] { return w.combat->attackNum == 1; }, 1.0));
    ASSERT_EQ(w.state(), UNITSTATE::PUNCH);
    // The first step's animation, begun before this step, reports its end late.
    w.combat->animationFinished(firstStart);
    EXPECT_EQ(w.state(), UNITSTATE::PUNCH);
    EXPECT_EQ(w.combat->attackNum, 1);
    EXPECT_TRUE(w.combat->isCallPending("Ready")) << "the second step lost its own end";
}
