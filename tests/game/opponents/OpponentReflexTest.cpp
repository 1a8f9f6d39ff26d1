// The opponent's reflexes beside its AI: a blocked blow answered with the quickest attack a
// moment later, and a long string of one attack broken with a counter while a varied string,
// or one with pauses, still lands in full. The level list gives each level its own numbers.
#include <string>
#include <vector>

#include "engine/core/JsonDocument.h"
#include "game/core/FighterCatalog.h"
#include "game/core/Health_agwrhone.h"
#include "game/opponents/BlockCounter.h"
#include "game/opponents/StringBreaker.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::OpponentWorld;

namespace {

constexpr double kFrame = 1.0 / 60;

DamageObject blow(engine::Object& attacker, const char* trigger) {
    DamageObject d;
    d.animTrigger = trigger;
    d.damage = 1;
    d.collHeight = 1.2f;
    d.inflictor = attacker.ref();
    return d;
}

// The fixture's opponent, one metre from the player, with a reflex beside its AI. Its
// quickest attack (Punch1, 0.5 s) comes second in its list, so that answering with it is not
// the same as playing the list in order, and it never attacks on its own.
template <class Reflex>
struct ReflexFight {
    explicit ReflexFight(float defendChance)
        : player(w.makePlayer({1.f, 0.f, 0.f})),
          ai(w.makeOpponent({0.f, 0.f, 0.f},
                            [&](EnemyAI& a) {
                                std::swap(a.AttackList[0], a.AttackList[1]);
                                a.attackInterval = 100.f;
                                a.defendChance = defendChance;
                                a.component<Health_agwrhone>()->invulnerable = true;
                            })),
          reflex(ai.object().addComponent<Reflex>()) {}

    OpponentWorld w;
    engine::Object& player;
    EnemyAI& ai;
    Reflex& reflex;
};

// Runs frames with the player keeping one metre in front of the opponent, as a player pressing
// a string does while each flinch pushes the opponent back.
void pressOn(OpponentWorld& w, engine::Object& player, const EnemyAI& ai, int frames) {
    for (int i = 0; i < frames; ++i) {
        player.transform().setPosition(ai.transform().position() + glm::vec3(1.f, 0.f, 0.f));
        w.runFrames(1);
    }
}

}  // namespace

TEST(BlockCounter, ABlockedBlowIsAnsweredWithTheQuickestAttackAfterItsDelay) {
    enum class Then { Nothing, ABlowLands, PlayerStepsAway };
    struct Case {
        const char* what;
        float chance;
        Then then;
        bool answered;
    };
    const Case cases[] = {
        {"answered", 100.f, Then::Nothing, true},
        {"a level that never counters", 0.f, Then::Nothing, false},
        {"caught by a blow before the answer", 100.f, Then::ABlowLands, false},
        {"the player out of reach by then", 100.f, Then::PlayerStepsAway, false},
    };
    const float delay = 0.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReflexFight<BlockCounter> f(100.f);
        auto& [w, player, ai, counter] = f;
        counter.chance = c.chance;
        counter.delay = delay;
        w.runFrames(2);
        ASSERT_EQ(ai.enemyState, UNITSTATE::IDLE);

        ai.Hit(blow(player, "Punch1"));
        ASSERT_EQ(ai.enemyState, UNITSTATE::DEFEND);
        if (c.then == Then::ABlowLands) {
            ai.defendChance = 0.f;
            w.runSeconds(0.1);
            ai.Hit(blow(player, "Punch2"));
            ASSERT_EQ(ai.enemyState, UNITSTATE::HIT);
        }
        if (c.then == Then::PlayerStepsAway) player.transform().setPosition({3.f, 0.f, 0.f});

        w.runUntil([&] { return ai.enemyState == UNITSTATE::ATTACK; }, delay - 2 * kFrame);
        EXPECT_NE(ai.enemyState, UNITSTATE::ATTACK) << "not before its delay";
        w.runUntil([&] { return ai.enemyState == UNITSTATE::ATTACK; }, 4 * kFrame);
        EXPECT_EQ(ai.enemyState == UNITSTATE::ATTACK, c.answered);
        if (!c.answered) continue;
        EXPECT_EQ(ai.lastAttack.animTrigger, "Punch1") << "the quickest attack, not the next in the list";
        EXPECT_EQ(ai.AttackCounter, 0) << "the list's own order is left where it was";
        EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "Punch1"));
        // It stood waiting in reach, asking to stand every frame, before the block.
        EXPECT_FALSE(OpponentWorld::takeTrigger(ai, "Idle")) << "an earlier ask to stand would cut the answer short";
        ai.CheckForHit();
        auto& taken = player.component<test::DummyPlayer>()->hits;
        ASSERT_EQ(taken.size(), 1u) << "the answer strikes like any attack";
        EXPECT_EQ(taken.front().animTrigger, "Punch1");
    }
}

TEST(StringBreaker, BreaksFreeOfOneAttackRepeatedButNotOfAVariedOrPausedString) {
    struct Case {
        const char* what;
        int blows;  // the breaker's count; 0: off
        std::vector<const char*> string;
        double spacing;
        int breaksAfter;  // the blow after which it breaks free; 0: never
    };
    const Case cases[] = {
        {"four punches in a row", 4, {"Punch1", "Punch2", "Punch3", "Punch1", "Punch2"}, 0.35, 4},
        {"a kick among the punches", 4, {"Punch1", "Punch2", "Kick1", "Punch1", "Punch2", "Punch3"}, 0.35, 0},
        {"pauses longer than the gap", 4, {"Punch1", "Punch2", "Punch3", "Punch1", "Punch2", "Punch3"}, 0.9, 0},
        {"a level that never breaks free", 0, {"Punch1", "Punch2", "Punch3", "Punch1", "Punch2", "Punch3"}, 0.35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReflexFight<StringBreaker> f(0.f);
        auto& [w, player, ai, breaker] = f;
        breaker.blows = c.blows;
        breaker.gap = 0.7f;
        w.runFrames(2);

        int brokeAfter = 0;
        for (std::size_t i = 0; i < c.string.size() && brokeAfter == 0; ++i) {
            ai.Hit(blow(player, c.string[i]));
            ASSERT_EQ(ai.enemyState, UNITSTATE::HIT) << "blow " << i + 1;
            pressOn(w, player, ai, 2);
            if (ai.enemyState == UNITSTATE::ATTACK) brokeAfter = static_cast<int>(i) + 1;
            else pressOn(w, player, ai, static_cast<int>(c.spacing / kFrame + 0.5) - 2);
        }
        EXPECT_EQ(brokeAfter, c.breaksAfter);
        if (brokeAfter == 0) continue;
        EXPECT_EQ(ai.lastAttack.animTrigger, "Punch1") << "out of the flinch with the quickest attack";
        pressOn(w, player, ai, static_cast<int>(ai.hitRecoveryTime / kFrame + 0.5));
        EXPECT_EQ(ai.enemyState, UNITSTATE::ATTACK) << "the flinch's return to idle no longer cuts it short";
        EXPECT_EQ(breaker.stringLength(), 0) << "after breaking free a new string starts from nothing";
    }
}

TEST(StringBreaker, TheKindOfABlowIsItsNameWithoutTheStepNumber) {
    EXPECT_EQ(StringBreaker::kindOf("Punch3"), "Punch");
    EXPECT_EQ(StringBreaker::kindOf("Kick12"), "Kick");
    EXPECT_EQ(StringBreaker::kindOf("JumpKick"), "JumpKick");
    EXPECT_EQ(StringBreaker::kindOf("7"), "");
}

// Each level's numbers reach its opponent's reflexes; a level that leaves them out keeps the
// shared template's, which never counter and never break free.
TEST(OpponentReflexes, EachLevelsNumbersReachItsOpponent) {
    game_test::GameWorld game;
    FighterCatalog::of(game.resources());
    const engine::JsonDocument doc = engine::JsonDocument::load(std::string(KA_ASSET_DIR) + "/fighters/levels.json",
                                                                "fighters/levels.json");
    const engine::Json& levels = doc.root()["levels"];
    for (std::size_t level = 0; level < levels.size(); ++level) {
        SCOPED_TRACE(level);
        const engine::Json& entry = levels[level];
        engine::Object* o = game.objects().instantiate("LevelOpponent_" + std::to_string(level), glm::vec3(0.f),
                                                       glm::quat(1.f, 0.f, 0.f, 0.f));
        ASSERT_NE(o, nullptr);
        const auto* counter = o->component<BlockCounter>();
        const auto* breaker = o->component<StringBreaker>();
        ASSERT_TRUE(counter && breaker);
        EXPECT_FLOAT_EQ(counter->chance, entry.value("counterChance", 0.f));
        EXPECT_EQ(breaker->blows, entry.value("breakFreeAfter", 0));
        if (entry.contains("counterDelay")) {
            EXPECT_FLOAT_EQ(counter->delay, entry["counterDelay"].get<float>());
        }
        if (entry.contains("breakFreeGap")) {
            EXPECT_FLOAT_EQ(breaker->gap, entry["breakFreeGap"].get<float>());
        }
    }
}
