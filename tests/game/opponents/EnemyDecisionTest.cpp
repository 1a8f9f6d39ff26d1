// The opponent's decisions: noticing the player, range classes, the attack interval, the
// STANDSTILL tactic and the depth slots of opponents that start together.
#include <cmath>

#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::OpponentWorld;

namespace {

// Game times at which the opponent entered ATTACK, sampled every frame.
struct AttackLog {
    std::vector<double> starts;
    UNITSTATE last = UNITSTATE::IDLE;
    // Records the change into ATTACK, so an attack that lasts many frames is logged once. Call it
    // each frame: two attacks with no other state sampled between them would count as one.
    void sample(const EnemyAI& ai, double now) {
        if (ai.enemyState == UNITSTATE::ATTACK && last != UNITSTATE::ATTACK) starts.push_back(now);
        last = ai.enemyState;
    }
};

}  // namespace

TEST(EnemyDecisions, IgnoresAPlayerBeyondSightAndKeepsActingOnceSeen) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({12.f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    w.runSeconds(2.0);
    EXPECT_FALSE(ai.targetSpotted);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
    EXPECT_NEAR(ai.transform().position().x, 0.f, 1e-3f);

    player.transform().setPosition({6.f, 0.f, 0.f});
    w.runSeconds(1.0);
    EXPECT_TRUE(ai.targetSpotted);
    EXPECT_EQ(ai.enemyState, UNITSTATE::WALK);
    // The distance covered in one second is not fixed here, so the later positions are measured
    // from wherever the opponent stands now. The next 14 units are more than the 12 at which it
    // overlooked the player above, so sight alone cannot explain its going on.
    const float walkedTo = ai.transform().position().x;
    EXPECT_GT(walkedTo, 0.5f);

    // Out of sight again: it has seen the player and keeps closing in.
    player.transform().setPosition({walkedTo + 14.f, 0.f, 0.f});
    w.runSeconds(1.0);
    EXPECT_EQ(ai.enemyState, UNITSTATE::WALK);
    EXPECT_GT(ai.transform().position().x, walkedTo + 1.f);
}

TEST(EnemyDecisions, ClassifiesRangeAlongTheLineAndInDepth) {
    struct Case {
        float dx, dz;
        RANGE expected;
    };
    // The pair with depth 0.99 and 1.0 pins the depth border: at the same dx the first is in
    // attack range and the second is not. The negative dx shows that the side does not matter.
    // With 3.5 in both axes the class rises from MIDRANGE to FARRANGE, so depth counts at that
    // distance too.
    const Case cases[] = {
        {1.0f, 0.0f, RANGE::ATTACKRANGE},  {-1.4f, 0.5f, RANGE::ATTACKRANGE}, {1.0f, 0.99f, RANGE::ATTACKRANGE},
        {1.0f, 1.0f, RANGE::CLOSERANGE},   {0.5f, -1.5f, RANGE::CLOSERANGE},  {2.5f, 0.0f, RANGE::CLOSERANGE},
        {3.5f, 0.0f, RANGE::MIDRANGE},     {3.5f, 3.5f, RANGE::FARRANGE},     {6.0f, 0.0f, RANGE::FARRANGE},
    };
    OpponentWorld w;
    engine::Object& player = w.makePlayer({0.f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    w.runFrames(1);
    for (const Case& c : cases) {
        // Placed relative to the opponent, because the frame above or an earlier case may have
        // left it off the origin.
        player.transform().setPosition(ai.transform().position() + glm::vec3(c.dx, 0.f, c.dz));
        // The target is set by hand and the range asked for at once, with no frame between, so the
        // result depends neither on noticing the player nor on an update.
        ai.target = player.ref();
        EXPECT_EQ(ai.GetDistanceToTarget(), c.expected) << "dx " << c.dx << " dz " << c.dz;
    }
}

TEST(EnemyDecisions, InAttackRangeAlongXButTooDeepItWalksInsteadOfAttacking) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({1.0f, 0.f, 1.6f});
    // No interval: an opponent that took the player for being in attack range would strike at once.
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f}, [](EnemyAI& a) { a.attackInterval = 0.f; });
    w.runFrames(3);
    EXPECT_EQ(ai.range, RANGE::CLOSERANGE);
    EXPECT_EQ(ai.enemyState, UNITSTATE::WALK);
    bool attacked = false;
    // The loop ends on the first attack, so the depth is checked in the very frame in which that
    // attack is seen.
    for (int i = 0; i < 120 && !attacked; ++i) {
        w.runFrames(1);
        if (ai.enemyState == UNITSTATE::ATTACK) {
            attacked = true;
            EXPECT_LT(std::abs(ai.distanceToTarget.z), ai.hitZRange * 0.5f) << "it attacked from too far in depth";
        }
        // The player is held where it is, so that only the opponent closes the gap.
        player.transform().setPosition({1.0f, 0.f, 1.6f});
    }
    EXPECT_TRUE(attacked) << "once level in depth the player is in attack range";
    // The player is held at z 1.6 and the table above puts the depth border at 1.0, so the
    // opponent must have passed 1.6 - 1.0 = 0.6 before striking.
    EXPECT_GT(ai.transform().position().z, 0.6f);
}

TEST(EnemyDecisions, AttackIntervalCountsFromTheLaterOfLastAttackAndLastHit) {
    OpponentWorld w;
    w.makePlayer({1.0f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    AttackLog log;
    // The condition also feeds the log, so the state is sampled each time it is evaluated, and
    // waiting stops at the first attack.
    w.runUntil([&] { log.sample(ai, w.time().gameTime()); return !log.starts.empty(); }, 3.0);
    ASSERT_EQ(log.starts.size(), 1u);
    EXPECT_GT(log.starts[0], ai.attackInterval) << "the first attack waits an interval from the start";

    // A blow 1.0 s after the attack started restarts the interval.
    w.runUntil([&] { return w.time().gameTime() >= log.starts[0] + 1.0; }, 2.0);
    DamageObject blow;
    blow.inflictor = w.objects().findWithTag("Player")->ref();
    ai.Hit(blow);
    const double hitAt = w.time().gameTime();
    // Had the blow been blocked, the state would be DEFEND, and the time measured below would not
    // be that after a hit.
    ASSERT_EQ(ai.enemyState, UNITSTATE::HIT);

    // The log still holds ATTACK from the first start. Sampling the HIT state clears that, so the
    // next attack is counted as a new one.
    w.runUntil([&] { log.sample(ai, w.time().gameTime()); return log.starts.size() == 2; }, 3.0);
    ASSERT_EQ(log.starts.size(), 2u);
    EXPECT_GE(log.starts[1], hitAt + ai.attackInterval);
    // The small margin allows for the frame in which the interval runs out. Without this upper
    // bound, an interval counted from some later moment would pass too.
    EXPECT_LT(log.starts[1], hitAt + ai.attackInterval + 0.05);
}

TEST(EnemyDecisions, StandStillNeverWalksButAttacksInRange) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({3.0f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f}, [](EnemyAI& a) { a.enemyTactic = ENEMYTACTIC::STANDSTILL; });
    AttackLog log;
    // The state is checked after each frame and not just at the end, so a short walk that returns
    // to its place would still fail.
    for (int i = 0; i < 180; ++i) {
        w.runFrames(1);
        log.sample(ai, w.time().gameTime());
        EXPECT_NE(ai.enemyState, UNITSTATE::WALK);
    }
    EXPECT_TRUE(log.starts.empty());
    EXPECT_NEAR(ai.transform().position().x, 0.f, 1e-3f);

    player.transform().setPosition({1.0f, 0.f, 0.f});
    w.runUntil([&] { log.sample(ai, w.time().gameTime()); return !log.starts.empty(); }, 1.0);
    EXPECT_EQ(log.starts.size(), 1u);
}

TEST(EnemyDecisions, OpponentsStartingTogetherTakeDepthSlotsUpToTheCap) {
    struct Case {
        int opponents;
        float attackRange;
        std::vector<float> slots;
    };
    // The slots lie 1.2 apart and are centred on 0: opponent i of n gets (i - (n - 1) / 2) * 1.2.
    // For four that is -1.8, -0.6, 0.6 and 1.8, the last capped to 1.4 - 0.1 = 1.3. The cap
    // applies to the upper side alone: -1.8 stays although it is beyond the range as well.
    const Case cases[] = {
        {1, 1.4f, {0.f}},
        {3, 1.4f, {-1.2f, 0.f, 1.2f}},
        {3, 1.0f, {-1.2f, 0.f, 0.9f}},  // 1.2 is beyond the attack range: capped to it minus 0.1
        {4, 1.4f, {-1.8f, -0.6f, 0.6f, 1.3f}},
    };
    for (const Case& c : cases) {
        OpponentWorld w;
        // Farther off than the 12 units at which an opponent overlooks the player, so no fight
        // starts while the slots are handed out.
        w.makePlayer({30.f, 0.f, 0.f});
        std::vector<EnemyAI*> opponents;
        // The order of creation matters: opponent i is compared with slot i below.
        for (int i = 0; i < c.opponents; ++i)
            opponents.push_back(&w.makeOpponent({-2.f * static_cast<float>(i), 0.f, 0.f},
                                                [&](EnemyAI& a) { a.attackRangeDistance = c.attackRange; }));
        w.runSeconds(0.2);
        for (int i = 0; i < c.opponents; ++i)
            EXPECT_NEAR(opponents[static_cast<std::size_t>(i)]->ZSpread, c.slots[static_cast<std::size_t>(i)], 1e-4f)
                << c.opponents << " opponents, opponent " << i;
    }
}

TEST(EnemyDecisions, AnOpponentLeftBehindByAnEarlierSceneTakesNoDepthSlot) {
    OpponentWorld w;
    w.makePlayer({30.f, 0.f, 0.f});
    // An opponent of the scene before a restart: registered, then removed without dying.
    EnemyAI& earlier = w.makeOpponent({-3.f, 0.f, 0.f});
    w.runFrames(1);
    // Proves that the earlier opponent was registered. Otherwise the count of one at the end would
    // say nothing about its removal.
    ASSERT_EQ(EnemyManager::enemyList.size(), 1u);
    w.objects().destroy(earlier.object());
    w.runFrames(1);

    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    w.runSeconds(0.2);
    EXPECT_EQ(EnemyManager::enemyList.size(), 1u);
    // Counted along with the one left behind, it would be one of two and get -0.6 or 0.6 instead
    // of the middle.
    EXPECT_FLOAT_EQ(ai.ZSpread, 0.f);
}
