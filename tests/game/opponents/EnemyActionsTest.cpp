// The opponent's actions: starting attacks (in list order, held while the player jumps, ranged
// attacks fired later or cancelled), the hit test in front of it, and its random name.
#include <set>

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Log.h"
#include "game/core/PlayerMovement.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::DummyPlayer;
using game::test::OpponentWorld;

// Both passes call ATTACK once on a walking opponent and differ only in AttackPlayerAirborne: with
// it on the attack starts as usual, with it off the call has to leave no trace.
TEST(EnemyActions, NoAttackAtAllWhileThePlayerIsMidJump) {
    for (const bool attackAirborne : {false, true}) {
        OpponentWorld w;
        engine::Object& player = w.makePlayer({1.0f, 0.f, 0.f});
        // The player is inactive while the movement component is added, so it is already disabled
        // and mid-jump by the time the object is switched back on.
        player.setActive(false);
        auto& movement = player.addComponent<PlayerMovement>();
        movement.setEnabled(false);
        movement.jumpInProgress = true;
        player.setActive(true);
        EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f}, [&](EnemyAI& a) { a.AttackPlayerAirborne = attackAirborne; });
        w.runFrames(1);
        // WALK is neither the attacking state nor the IDLE that Ready leaves behind, so an
        // untouched state can be told from both.
        ai.enemyState = UNITSTATE::WALK;

        ai.ATTACK();
        if (attackAirborne) {
            EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK);
            EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "Punch1"));
            continue;
        }
        EXPECT_EQ(ai.enemyState, UNITSTATE::WALK) << "not even the state changes";
        EXPECT_EQ(ai.AttackCounter, 0);
        EXPECT_FLOAT_EQ(ai.lastAttackTime, 0.f);
        EXPECT_FALSE(ai.isCallPending("Ready"));
        EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "Punch1"));

        // Left to itself in attack range it holds back for as long as the jump lasts.
        w.runSeconds(3.0);
        // The opponent is still enabled here, unlike in the tests below, so these three seconds
        // check its own decisions and not just the direct call.
        EXPECT_FLOAT_EQ(ai.lastAttackTime, 0.f);
        EXPECT_NE(ai.enemyState, UNITSTATE::ATTACK);
    }
}

// The fourth expected row is the first one again: after Punch1, Kick1 and Punch2 the counter wraps
// to the start of the list.
TEST(EnemyActions, PlaysTheListInOrderWithEachEntrysDamageAndDuration) {
    OpponentWorld w;
    engine::Object& player = w.makePlayer({0.9f, 0.f, 0.f});
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    w.runFrames(1);
    ai.setEnabled(false);  // no decisions of its own: the test starts the attacks
    ai.target = player.ref();
    const struct {
        const char* trigger;
        int damage;
        float duration;
    } expected[] = {{"Punch1", 1, 0.5f}, {"Kick1", 2, 0.7f}, {"Punch2", 3, 0.6f}, {"Punch1", 1, 0.5f}};
    for (const auto& e : expected) {
        ai.ATTACK();
        EXPECT_TRUE(OpponentWorld::takeTrigger(ai, e.trigger)) << e.trigger;
        EXPECT_EQ(ai.lastAttack.animTrigger, e.trigger);
        EXPECT_EQ(ai.lastAttack.damage, e.damage);
        EXPECT_EQ(ai.lastAttack.inflictor, &ai.object());
        // CheckForHit takes its damage from lastAttack, so it has to run before the next ATTACK
        // replaces that entry.
        ai.CheckForHit();
        // Calling back() on an empty list is undefined, so a missed hit has to stop the test here.
        // The hits pile up over the loop, which is why the newest one is compared.
        ASSERT_FALSE(player.component<DummyPlayer>()->hits.empty());
        EXPECT_EQ(player.component<DummyPlayer>()->hits.back().damage, e.damage);
        // Ready comes after the entry's own duration.
        w.runSeconds(e.duration - 0.05);
        // The two checks bracket the duration: Punch1 lasts 0.5 s, so it is still attacking at
        // 0.45 s and idle at 0.55 s; Kick1 is checked at 0.65 s and 0.75 s.
        EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK) << e.trigger;
        w.runSeconds(0.1);
        EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE) << e.trigger;
    }
}

// The end of the attack is the opponent's own decision: an animation's end that came before
// the entry's duration ends it (its timed Ready is spent), one from an animation begun before
// the attack belongs to an earlier action and changes nothing.
TEST(EnemyActions, AnAnimationsEndEndsTheAttackOnlyWhenItIsThatAttacksOwn) {
    const struct {
        const char* name;
        double startedBeforeAttack;  // seconds
        UNITSTATE after;
        bool readyStillDue;
    } cases[] = {{"its own animation", 0.0, UNITSTATE::IDLE, false},
                 {"an earlier action's animation", 0.2, UNITSTATE::ATTACK, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpponentWorld w;
        engine::Object& player = w.makePlayer({0.9f, 0.f, 0.f});
        EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
        w.runFrames(1);
        ai.setEnabled(false);
        ai.target = player.ref();
        ai.ATTACK();
        // No frame runs between ATTACK and this reading, so it equals the moment the attack began.
        // An animation with exactly this start time counts as the attack's own; one from 0.2 s
        // earlier does not.
        const double start = w.time().gameTime();
        w.runFrames(3);
        ai.animationFinished(start - c.startedBeforeAttack);
        EXPECT_EQ(ai.enemyState, c.after);
        EXPECT_EQ(ai.isCallPending("Ready"), c.readyStillDue);
    }
}

TEST(EnemyActions, TheHitTestStrikesInFrontOnlyAndWithinTheDepthRange) {
    struct Case {
        glm::vec3 player;
        bool struck;
    };
    // The two depth rows show that the range of 2 is not 2 to either side, or 1.6 would be struck;
    // split in half it reaches 1 each way, which takes in 0.8 and leaves out 1.6.
    const Case cases[] = {
        {{0.9f, 0.f, 0.f}, true},    // in front, the way it faces
        {{-0.9f, 0.f, 0.f}, false},  // behind: it faces the other way (set below)
        {{0.9f, 0.f, 0.8f}, true},   // inside the depth range of 2
        {{0.9f, 0.f, 1.6f}, false},  // beyond it
        {{2.5f, 0.f, 0.f}, false},   // out of reach
    };
    for (const Case& c : cases) {
        OpponentWorld w;
        engine::Object& player = w.makePlayer(c.player);
        EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
        w.runFrames(1);
        ai.setEnabled(false);
        // Set after the opponent is disabled, so that it does not turn by itself towards the
        // player in the row that stands behind it.
        ai.currentDirection = DIRECTION::Left;  // facing +x
        // ATTACK is not called in this test, so the entry that CheckForHit reads is filled in by
        // hand.
        ai.lastAttack = ai.AttackList[0];
        ai.CheckForHit();
        EXPECT_EQ(player.component<DummyPlayer>()->hits.size(), c.struck ? 1u : 0u)
            << c.player.x << ", " << c.player.z;
    }
}

TEST(EnemyActions, ARangedAttackFiresAfterItsDelayUnlessAHitCancelsIt) {
    for (const bool hitBeforeTheShot : {false, true}) {
        OpponentWorld w;
        engine::Object& gunSound = w.objects().createObject("BulletFire");
        gunSound.addComponent<engine::SoundEmitter>();
        engine::Object& player = w.makePlayer({3.f, 0.f, 0.f});
        // The trigger name alone makes the entry ranged; its other values stay as the kit set
        // them.
        EnemyAI& ai =
            w.makeOpponent({0.f, 0.f, 0.f}, [](EnemyAI& a) { a.AttackList[0].animTrigger = "FireGun"; });
        w.runFrames(1);
        ai.setEnabled(false);
        ai.target = player.ref();
        engine::LogCapture log;

        ai.ATTACK();
        const double started = w.time().gameTime();
        EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK);
        // A ranged ATTACK changes the state at once, but the trigger, the timed Ready and the step
        // to the next list entry all wait for the shot.
        EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "FireGun")) << "only announced so far";
        EXPECT_FALSE(ai.isCallPending("Ready"));
        EXPECT_EQ(ai.AttackCounter, 0);

        // The blow lands one second in, before the delay has run out; the two seconds after it
        // carry the run past the moment of the shot in both passes.
        w.runSeconds(1.0);
        if (hitBeforeTheShot) {
            DamageObject blow;
            blow.inflictor = player.ref();
            ai.Hit(blow);
        }
        w.runSeconds(2.0);
        if (hitBeforeTheShot) {
            EXPECT_FALSE(log.contains("fire"));
            EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "FireGun"));
            // A cancelled shot does not use up its entry: the counter stays where it was.
            EXPECT_EQ(ai.AttackCounter, 0);
        } else {
            EXPECT_TRUE(log.contains("fire"));
            EXPECT_TRUE(log.contains("gunhereFireGun"));
            EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "FireGun"));
            // The attack time is stamped when the shot goes off, not when it is announced. The
            // tolerance of 0.02 s is a little more than one frame at 60 per second.
            EXPECT_NEAR(ai.lastAttackTime, started + EnemyActions::kRangedAttackDelay, 0.02);
            EXPECT_EQ(ai.AttackCounter, 1);
        }
    }
}

TEST(EnemyActions, ARandomNameIsNeverBlankUnlessOnlyBlanksAreDrawn) {
    OpponentWorld w;
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f});
    const auto names = [&](const char* asset) {
        TextAssetRef list;
        list.name = asset;
        list.text = std::make_shared<const std::string>(*w.resources().text(asset));
        return list;
    };
    ai.enemyNamesList = names("SomeBlankNames");  // "Rex", blank lines, CR LF pairs, "Bolt"
    std::set<std::string> drawn;
    // The set drops repeats, so the comparison checks two things: no blank was ever drawn, and
    // both names came up. With two equally likely names, 200 draws practically never miss one.
    for (int i = 0; i < 200; ++i) drawn.insert(ai.GetRandomName());
    EXPECT_EQ(drawn, (std::set<std::string>{"Rex", "Bolt"}));

    ai.enemyNamesList = names("OnlyBlankNames");
    EXPECT_EQ(ai.GetRandomName(), "");

    engine::LogCapture log;
    ai.enemyNamesList = {};
    EXPECT_EQ(ai.GetRandomName(), "");
    EXPECT_TRUE(log.containsPart("no list of names was found"));
}

TEST(EnemyActions, PicksItsNameFromTheListAtStart) {
    OpponentWorld w;
    w.makePlayer({8.f, 0.f, 0.f});
    // The list is handed over in the setup callback because the name is picked at the start; the
    // single frame below is enough for that to happen. The draw is random, so either name passes.
    EnemyAI& ai = w.makeOpponent({0.f, 0.f, 0.f}, [&](EnemyAI& a) {
        a.pickARandomName = true;
        a.enemyNamesList.name = "SomeBlankNames";
        a.enemyNamesList.text = std::make_shared<const std::string>(*w.resources().text("SomeBlankNames"));
    });
    w.runFrames(1);
    EXPECT_TRUE(ai.enemyName == "Rex" || ai.enemyName == "Bolt") << ai.enemyName;
}
