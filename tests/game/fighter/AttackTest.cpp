// Punch and kick chains, their windows, the jump kick and attacks on a downed opponent.
#include "FighterWorld.h"

using namespace fighter_test;

namespace {

// Every attack the fighter starts, as (chain step, trigger, game time).
struct AttackLog {
    struct Entry {
        int step;
        std::string trigger;
        double time;
    };
    std::vector<Entry> entries;
    float lastStart = -1.f;

    void poll(FighterWorld& w) {
        if (!w.combat->lastAttack || w.combat->lastAttackTime == lastStart || w.combat->lastAttackTime == 0.f) return;
        lastStart = w.combat->lastAttackTime;
        entries.push_back({w.combat->attackNum, w.combat->lastAttack->animTrigger, static_cast<double>(lastStart)});
    }
    std::vector<std::string> triggers() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.trigger);
        return out;
    }
};

// Runs `seconds`, pressing `action` at each of the given times (from now), noting attacks.
void play(FighterWorld& w, AttackLog& log, double seconds, std::vector<std::pair<double, INPUTACTION>> presses) {
    const double start = w.now();
    std::size_t next = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
        while (next < presses.size() && w.now() - start >= presses[next].first - 1e-9) {
            FighterWorld::press(presses[next].second);
            ++next;
        }
        log.poll(w);
        w.frames(1);
    }
    log.poll(w);
}

constexpr auto P = INPUTACTION::PUNCH;
constexpr auto K = INPUTACTION::KICK;

}  // namespace

TEST(Attacks, ThreeQuickPunchesPlayTheChainBackToBack) {
    FighterWorld w;
    TargetPost& target = w.post(-0.9f);
    AttackLog log;
    // The second press queues step 1 during step 0, the third queues step 2 during step 1,
    // the fourth comes during step 2 (nothing is left to queue), the fifth long after.
    play(w, log, 3.0, {{0.0, P}, {0.1, P}, {0.5, P}, {0.9, P}, {2.0, P}});
    ASSERT_EQ(log.triggers(), (std::vector<std::string>{"Punch1", "Punch2", "Punch3", "Punch1"}));
    // Each step starts when the one before has lasted its 0.4 s.
    EXPECT_NEAR(log.entries[1].time - log.entries[0].time, 0.4, 1.5 * kFrame);
    EXPECT_NEAR(log.entries[2].time - log.entries[1].time, 0.4, 1.5 * kFrame);
    EXPECT_NEAR(log.entries[3].time - log.entries[0].time, 2.0, 1.5 * kFrame);
    // Each step struck once, at its striking frame, through the clip event.
    ASSERT_EQ(target.blows.size(), 4u);
    EXPECT_EQ(target.blows[2].trigger, "Punch3");
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
}

TEST(Attacks, APressAfterTheChainEndsButInsideTheWindowGoesOn) {
    FighterWorld w;
    w.post(-0.9f);
    AttackLog log;
    // Step 0 ends at 0.4; its window stays open for another 0.3 s.
    play(w, log, 2.0, {{0.0, P}, {0.55, P}, {1.1, P}});
    EXPECT_EQ(log.triggers(), (std::vector<std::string>{"Punch1", "Punch2", "Punch3"}));
}

struct MissCase {
    const char* name;
    bool comboContinueOnHit;
    std::vector<std::string> expected;
};

class MissedPunch : public ::testing::TestWithParam<MissCase> {};

TEST_P(MissedPunch, DropsTheQueuedStepOnlyWhenTheChainNeedsHits) {
    FighterWorld w({0.f, 0.f, 0.f}, [](engine::Object& f) {
        f.component<game::PlayerCombat>()->comboContinueOnHit = GetParam().comboContinueOnHit;
    });
    AttackLog log;  // nothing to hit
    // A queued second step, then a press just after the chain stopped, inside its window.
    play(w, log, 2.0, {{0.0, P}, {0.1, P}, {0.9, P}});
    EXPECT_EQ(log.triggers(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Attacks, MissedPunch,
                         ::testing::Values(MissCase{"NeedsHits", true, {"Punch1", "Punch1"}},
                                           MissCase{"Regardless", false, {"Punch1", "Punch2", "Punch3"}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Attacks, AKickDuringAPunchIsIgnored) {
    FighterWorld w;
    w.post(-0.9f);
    AttackLog log;
    play(w, log, 1.5, {{0.0, P}, {0.15, K}, {0.3, K}});
    EXPECT_EQ(log.triggers(), (std::vector<std::string>{"Punch1"}));
    EXPECT_FALSE(w.combat->continueKickCombo);
    EXPECT_EQ(w.state(), UNITSTATE::IDLE);
}

struct SwitchCase {
    const char* name;
    bool reset;
    std::string kick;
};

class SwitchingChains : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchingChains, AKickAfterAPunchContinuesOrRestarts) {
    FighterWorld w({0.f, 0.f, 0.f}, [](engine::Object& f) {
        f.component<game::PlayerCombat>()->resetComboChainOnChangeCombo = GetParam().reset;
    });
    w.post(-0.9f);
    AttackLog log;
    // The kick comes after the punch ended, inside its window.
    play(w, log, 1.5, {{0.0, P}, {0.5, K}});
    EXPECT_EQ(log.triggers(), (std::vector<std::string>{"Punch1", GetParam().kick}));
    EXPECT_EQ(w.combat->lastAttackInput, INPUTACTION::KICK);
}

INSTANTIATE_TEST_SUITE_P(Attacks, SwitchingChains,
                         ::testing::Values(SwitchCase{"Continues", false, "Kick2"},
                                           SwitchCase{"Restarts", true, "Kick1"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Attacks, APunchInTheAirIsAJumpKickRecordedAsAKick) {
    FighterWorld w;
    FighterWorld::press(INPUTACTION::JUMP);
    w.seconds(0.25);
    ASSERT_EQ(w.state(), UNITSTATE::JUMPING);
    FighterWorld::press(P);
    EXPECT_EQ(w.state(), UNITSTATE::JUMPKICK);
    EXPECT_EQ(w.combat->lastAttack->animTrigger, "JumpKick");
    EXPECT_EQ(w.combat->lastAttackInput, INPUTACTION::KICK);
    // It ends at landing, not after its duration.
    EXPECT_FALSE(w.combat->isCallPending("Ready"));
    w.seconds(0.3);
    EXPECT_EQ(w.state(), UNITSTATE::JUMPKICK);
    ASSERT_TRUE(w.until([&] { return w.state() != UNITSTATE::JUMPKICK; }));
    EXPECT_EQ(w.state(), UNITSTATE::LAND);
    EXPECT_TRUE(w.movement->isGrounded);
}

struct GroundCase {
    const char* name;
    float x;  // the opponent's x; the fighter stands at 0 facing -x
    UNITSTATE opponent;
    INPUTACTION press;
    UNITSTATE expected;
};

class GroundAttack : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundAttack, OnlyOnAnOpponentLyingInFrontAndNear) {
    FighterWorld w;
    engine::Object& enemy = w.objects().createObject("Enemy");
    enemy.transform().setPosition({GetParam().x, 0.f, 0.f});
    w.registry.opponents = {enemy.ref()};
    w.registry.states = {GetParam().opponent};
    FighterWorld::press(GetParam().press);
    EXPECT_EQ(w.state(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, GroundAttack,
    ::testing::Values(GroundCase{"PunchInFront", -1.2f, UNITSTATE::KNOCKDOWNGROUNDED, P, UNITSTATE::GROUNDPUNCH},
                      GroundCase{"KickInFront", -1.2f, UNITSTATE::KNOCKDOWNGROUNDED, K, UNITSTATE::GROUNDKICK},
                      GroundCase{"Behind", 1.2f, UNITSTATE::KNOCKDOWNGROUNDED, P, UNITSTATE::PUNCH},
                      GroundCase{"TooFar", -1.6f, UNITSTATE::KNOCKDOWNGROUNDED, P, UNITSTATE::PUNCH},
                      GroundCase{"Standing", -1.2f, UNITSTATE::IDLE, K, UNITSTATE::KICK}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Attacks, TheNearestOpponentInFrontDecidesAGroundAttack) {
    FighterWorld w;
    engine::Object& lying = w.objects().createObject("Lying");
    lying.transform().setPosition({-1.3f, 0.f, 0.f});
    engine::Object& standing = w.objects().createObject("Standing");
    standing.transform().setPosition({-0.8f, 0.f, 0.f});
    w.registry.opponents = {lying.ref(), standing.ref()};
    w.registry.states = {UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::IDLE};
    FighterWorld::press(P);
    EXPECT_EQ(w.state(), UNITSTATE::PUNCH);
}

TEST(Attacks, TheHitBoxIsOnTheSideTheAttackStartedFacing) {
    FighterWorld w;
    TargetPost& front = w.post(-0.9f);
    TargetPost& back = w.post(0.9f);
    FighterWorld::press(P);
    // Turning round during the attack does not move its hit box.
    w.stick({-1.f, 0.f});
    w.seconds(0.3);
    EXPECT_EQ(front.blows.size(), 1u);
    EXPECT_TRUE(back.blows.empty());
    EXPECT_TRUE(w.combat->targetHit);
}
