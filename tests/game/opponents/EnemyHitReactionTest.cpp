// What a blow does to an opponent: the block against the drawn integer, the damage, flinch and
// knockdown, the states in which blows do nothing, and the blow on an opponent lying down.
#include "engine/core/Random.h"
#include "game/core/Health_agwrhone.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::OpponentWorld;

namespace {

// Builds a plain standing blow; the tests add knockDown, isGroundAttack or DefenceOverride
// themselves. Without an attacker the inflictor is an empty reference, which is how a blow from
// nowhere is tested.
DamageObject blowFrom(engine::Object* attacker, int damage = 1) {
    DamageObject d;
    d.animTrigger = "Punch1";
    d.damage = damage;
    d.collHeight = 1.2f;
    d.inflictor = attacker ? attacker->ref() : engine::ObjectRef();
    return d;
}

int hp(EnemyAI& ai) { return ai.component<Health_agwrhone>()->CurrentHp; }

// Counts the hit effects by name among the root objects. An effect parented to another object
// would not be found.
int sparks(engine::WorldObjects& objects) {
    int n = 0;
    for (engine::Object* root : objects.roots()) n += root->name() == "HitEffect(Clone)";
    return n;
}

}  // namespace

TEST(EnemyHitReactions, BlocksWhenTheChanceExceedsTheDrawnInteger) {
    struct Case {
        float defendChance;
        bool defenceOverride;
    };
    // Chance 0 exceeds no drawn integer and 100 exceeds each one below it. With 30, a draw of 29
    // blocks and a draw of 30 does not. The last case has the full chance, but the blow overrides
    // the defence.
    const Case cases[] = {{0.f, false}, {100.f, false}, {30.f, false}, {100.f, true}};
    for (const Case& c : cases) {
        OpponentWorld w(11);
        engine::Object& player = w.makePlayer({-1.f, 0.f, 0.f});
        EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f}, [&](EnemyAI& a) { a.defendChance = c.defendChance; });
        w.runFrames(1);
        ai.setEnabled(false);
        // Sixty blows would otherwise use up its health, and a dead opponent ignores the blows
        // that follow.
        ai.component<Health_agwrhone>()->invulnerable = true;
        int blocked = 0;
        for (int i = 0; i < 60; ++i) {
            // Without the reset, a DEFEND left from the blow before could be read as the result of
            // this one.
            ai.enemyState = UNITSTATE::IDLE;
            // The first draw of a blow is the block's.
            engine::Random probe = w.random();
            // The draw is made from a copy, so the world's generator does not advance and the blow
            // below draws the same integer.
            const int drawn = probe.range(0, 100);
            DamageObject blow = blowFrom(&player);
            blow.DefenceOverride = c.defenceOverride;
            ai.Hit(blow);
            const bool expectBlock = !c.defenceOverride && c.defendChance > static_cast<float>(drawn);
            EXPECT_EQ(ai.enemyState == UNITSTATE::DEFEND, expectBlock)
                << "chance " << c.defendChance << ", drawn " << drawn;
            blocked += ai.enemyState == UNITSTATE::DEFEND;
        }
        // The override case comes first because its chance is 100 as well. For 30 about 18 blocks
        // are to be expected, so the bound of 5 is loose on purpose; the exact check is the one
        // made for each draw above.
        if (c.defenceOverride || c.defendChance == 0.f) EXPECT_EQ(blocked, 0);
        else if (c.defendChance == 100.f) EXPECT_EQ(blocked, 60);
        else EXPECT_GT(blocked, 5) << "30 % of 60 blows";
    }
}

TEST(EnemyHitReactions, ABlockedBlowResetsTheIntervalCancelsReadyAndCostsNothing) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({1.f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f}, [](EnemyAI& a) {
        a.defendChance = 100.f;
        // Needed because the blow below lands while the opponent is in its attack.
        a.canDefendDuringAttack = true;
    });
    w.runFrames(1);
    // With its own updates off, the frames below just move the clock on. The attack is started by
    // hand, so its time is known.
    ai.setEnabled(false);
    w.runSeconds(0.5);
    ai.ATTACK();
    // The call must be pending now, or its absence after the blow would not show that the block
    // cancelled it.
    ASSERT_TRUE(ai.isCallPending("Ready"));
    // Puts the blow 0.2 s after the start of the attack. The time found in lastAttackTime can then
    // be told apart from the one the attack itself would have left.
    w.runSeconds(0.2);
    const int before = hp(ai);

    ai.Hit(blowFrom(&player, 5));
    EXPECT_EQ(ai.enemyState, UNITSTATE::DEFEND);
    EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "Defend"));
    EXPECT_FLOAT_EQ(ai.lastAttackTime, static_cast<float>(w.time().gameTime()));
    EXPECT_FALSE(ai.isCallPending("Ready"));
    EXPECT_EQ(hp(ai), before);
    EXPECT_EQ(sparks(w.objects()), 0);
}

TEST(EnemyHitReactions, TheLastPointOfHealthGivesNoFlinchOrKnockdown) {
    for (const bool knockDown : {false, true}) {
        OpponentWorld w;
        engine::Object& player = w.makePlayer({1.f, 0.f, 0.f});
        EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
        w.runFrames(1);
        // One point of health against one point of damage is the border case: the blow takes
        // exactly what is left.
        ai.component<Health_agwrhone>()->CurrentHp = 1;
        DamageObject blow = blowFrom(&player, 1);
        blow.knockDown = knockDown;
        ai.Hit(blow);
        EXPECT_TRUE(ai.isDead);
        EXPECT_EQ(ai.enemyState, UNITSTATE::DEATH);
        EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "Death"));
        // A flinch plays one of two triggers, so both have to be absent.
        EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "Hit1") || OpponentWorld::takeTrigger(ai, "Hit2"));
        EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "KnockDown_Up"));
        // A launch would show as a change of position, which needs some frames to build up.
        w.runSeconds(0.5);
        EXPECT_LT(std::abs(ai.transform().position().x), 0.05f) << "no launch";
    }
}

TEST(EnemyHitReactions, BlowsHaveNoEffectInTheAirOnTheGroundHitOrWhenDead) {
    struct Case {
        UNITSTATE state;
        bool dead;
    };
    // The DEATH state without the dead flag and the flag with an IDLE state are separate cases, so
    // each has to stop the blow by itself.
    const Case cases[] = {{UNITSTATE::KNOCKDOWN, false}, {UNITSTATE::GROUNDHIT, false}, {UNITSTATE::DEATH, false},
                          {UNITSTATE::IDLE, true}};
    for (const Case& c : cases) {
        OpponentWorld w;
        engine::Object& player = w.makePlayer({1.f, 0.f, 0.f});
        EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
        w.runFrames(1);
        ai.setEnabled(false);
        ai.enemyState = c.state;
        ai.isDead = c.dead;
        // A marker: a blow that takes effect cancels this call, as the blocked one does above.
        // Five seconds is far enough off that it cannot run out by itself here.
        ai.callLater("Ready", 5.f);
        const int before = hp(ai);
        DamageObject blow = blowFrom(&player, 2);
        // Even the kind of blow that reaches an opponent lying down must do nothing in these
        // states.
        blow.isGroundAttack = true;
        ai.Hit(blow);
        EXPECT_EQ(hp(ai), before) << static_cast<int>(c.state);
        EXPECT_EQ(ai.enemyState, c.state);
        EXPECT_TRUE(ai.isCallPending("Ready")) << "nothing was cancelled";
        EXPECT_EQ(sparks(w.objects()), 0);
    }
}

TEST(EnemyHitReactions, AKilledOpponentIsRemovedEvenWhenStruckAgain) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({1.f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    w.runFrames(1);
    // Taken while the object exists. The reference reads false once the object is removed, whereas
    // the C++ reference to the opponent must not be used after that.
    engine::ObjectRef opponent = ai.object().ref();
    ai.component<Health_agwrhone>()->CurrentHp = 1;
    ai.Hit(blowFrom(&player));
    ASSERT_TRUE(ai.isDead);
    EXPECT_EQ(ai.object().layer(), engine::layer::Default);
    // No frame has run since the blow, so the opponent must leave the registry within the call
    // that kills it.
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    // Held idle after its death, it reads IDLE; a stray blow must not stop its removal.
    w.runFrames(2);
    EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE);
    ai.Hit(blowFrom(&player));
    w.runSeconds(4.5);
    EXPECT_FALSE(opponent) << "removed by the flicker";
}

TEST(EnemyHitReactions, AKnockdownThrowsItAwayFromTheAttackerAtItsSpeeds) {
    struct Case {
        float attackerX;  // none when NaN
        float expectedVx;
        DIRECTION facing;
    };
    // A position can be any ordinary number, so NaN marks the case without an attacker. It never
    // equals itself, hence the isnan checks.
    const float none = std::numeric_limits<float>::quiet_NaN();
    // A blow without an attacker is expected to act like one from x = 1: thrown towards negative x
    // and facing Left.
    const Case cases[] = {{-1.f, 4.f, DIRECTION::Right}, {1.f, -4.f, DIRECTION::Left}, {none, -4.f, DIRECTION::Left}};
    for (const Case& c : cases) {
        OpponentWorld w;
        // In the case without an attacker the player still stands in the scene, at x = 5, but the
        // blow does not name it.
        engine::Object& player = w.makePlayer({std::isnan(c.attackerX) ? 5.f : c.attackerX, 0.f, 0.f});
        EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
        w.runFrames(2);
        DamageObject blow = blowFrom(std::isnan(c.attackerX) ? nullptr : &player, 1);
        blow.knockDown = true;
        ai.Hit(blow);
        EXPECT_EQ(ai.enemyState, UNITSTATE::KNOCKDOWN);
        float maxUp = 0.f;
        float sideways = 0.f;
        // The launch need not fall in the frame of the blow, so a window of 20 frames is searched.
        // Gravity slows the rise, so the highest upward speed is the launch speed, and the
        // sideways speed is taken from that same frame.
        for (int i = 0; i < 20; ++i) {
            w.runFrames(1);
            const glm::vec3 v = ai.rb->velocity();
            if (v.y > maxUp) {
                maxUp = v.y;
                sideways = v.x;
            }
        }
        EXPECT_NEAR(maxUp, ai.KnockdownUpForce, 0.01f);
        EXPECT_NEAR(sideways, c.expectedVx, 0.01f);
        EXPECT_EQ(ai.currentDirection, c.facing);
        EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "KnockDown_Up"));

        ASSERT_TRUE(w.runUntil([&] { return ai.enemyState == UNITSTATE::KNOCKDOWNGROUNDED; }, 3.0));
        EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "KnockDown_End"));
        // The product is positive just when it landed on the side it was thrown to. With a speed
        // of 4 in either direction, 0.5 asks for more than 0.125 units of distance.
        EXPECT_GT(ai.transform().position().x * c.expectedVx, 0.5f) << "landed on the far side";
        // The slide brings it to rest, then it gets up and is ready again.
        ASSERT_TRUE(w.runUntil([&] { return ai.enemyState == UNITSTATE::STANDUP; }, 2.0));
        EXPECT_NEAR(ai.rb->velocity().x, 0.f, 0.05f);
        EXPECT_TRUE(w.runUntil([&] { return ai.enemyState == UNITSTATE::IDLE; }, ai.standUpTime + 0.1));
    }
}

TEST(EnemyHitReactions, ALyingOpponentReactsOnlyToGroundAttacks) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({-1.f, 0.f, 0.f});
    // Fixes the lying time at one second, which the waits of 0.9 s and 0.2 s below enclose.
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f}, [](EnemyAI& a) { a.KnockdownTimeout = 1.f; });
    w.runFrames(2);
    DamageObject knockdown = blowFrom(&player, 1);
    knockdown.knockDown = true;
    ai.Hit(knockdown);
    ASSERT_TRUE(w.runUntil([&] { return ai.enemyState == UNITSTATE::KNOCKDOWNGROUNDED; }, 3.0));
    // Read after the landing, so the damage of the knockdown itself is already taken off.
    const int lying = hp(ai);

    ai.Hit(blowFrom(&player, 2));
    EXPECT_EQ(hp(ai), lying);
    EXPECT_EQ(ai.enemyState, UNITSTATE::KNOCKDOWNGROUNDED);

    DamageObject groundPunch = blowFrom(&player, 2);
    groundPunch.isGroundAttack = true;
    ai.Hit(groundPunch);
    EXPECT_EQ(hp(ai), lying - 2);
    EXPECT_EQ(ai.enemyState, UNITSTATE::GROUNDHIT);
    EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "GroundHit"));
    // It lies for KnockdownTimeout, gets up, and is ready standUpTime later.
    w.runSeconds(0.9);
    // At 0.9 s it must still lie; at 1.1 s the trigger must have come.
    EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "StandUp"));
    w.runSeconds(0.2);
    EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "StandUp"));
    EXPECT_TRUE(w.runUntil([&] { return ai.enemyState == UNITSTATE::IDLE; }, ai.standUpTime + 0.1));
}

TEST(EnemyHitReactions, KilledLyingDownItPlaysTheGroundHitAndNeverGetsUp) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({-1.f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    w.runFrames(2);
    DamageObject knockdown = blowFrom(&player, 1);
    knockdown.knockDown = true;
    ai.Hit(knockdown);
    ASSERT_TRUE(w.runUntil([&] { return ai.enemyState == UNITSTATE::KNOCKDOWNGROUNDED; }, 3.0));
    // Set after the landing: one point of health before it would have let the knockdown kill.
    ai.component<Health_agwrhone>()->CurrentHp = 1;
    DamageObject groundPunch = blowFrom(&player, 1);
    groundPunch.isGroundAttack = true;
    ai.Hit(groundPunch);
    EXPECT_TRUE(ai.isDead);
    EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "GroundHit"));
    // The ground hit stands in for the death animation, since the opponent is down already.
    EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "Death"));
    // Time runs on so that a call to get up, had it survived the death, could show itself.
    w.runSeconds(1.5);
    EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "StandUp"));
}

TEST(EnemyHitReactions, AFlinchMakesAHangingBackOpponentEngage) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({8.f, 0.f, 0.f});
    EnemyAI& first = w.makeOpponent({0.f, 0.f, 0.f});
    EnemyAI& second = w.makeOpponent({-2.f, 0.f, 0.f});
    EnemyAI& third = w.makeOpponent({-4.f, 0.f, 0.f});
    w.runFrames(1);
    // The tactics are written after the first frame, so the outcome does not rest on what the
    // opponents were given when they started.
    first.enemyTactic = ENEMYTACTIC::ENGAGE;
    second.enemyTactic = ENEMYTACTIC::ENGAGE;
    third.enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    EnemyManager::getActiveEnemies();

    third.Hit(blowFrom(&player, 1));
    EXPECT_EQ(third.enemyState, UNITSTATE::HIT);
    EXPECT_EQ(third.enemyTactic, ENEMYTACTIC::ENGAGE);
    // The two trade places, so the number of engaged opponents stays at two: first and second
    // before the blow, second and third after it.
    EXPECT_EQ(first.enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE) << "the first other opponent steps back";
    EXPECT_EQ(second.enemyTactic, ENEMYTACTIC::ENGAGE);
    EXPECT_TRUE(OpponentWorld::takeTrigger(third, "Hit1") || OpponentWorld::takeTrigger(third, "Hit2"));
    EXPECT_EQ(sparks(w.objects()), 1);
    // Back on its feet after hitRecoveryTime.
    w.runSeconds(third.hitRecoveryTime - 0.05);
    // Checked 0.05 s before and after the end of the recovery. What follows may be any other
    // state, as the opponent goes back to deciding for itself.
    EXPECT_EQ(third.enemyState, UNITSTATE::HIT);
    w.runSeconds(0.1);
    EXPECT_NE(third.enemyState, UNITSTATE::HIT);
}
