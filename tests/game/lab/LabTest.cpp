// The training lab in the shipped Training scene: the frames and damage it shows equal the
// attack tables and clips, the toggles, the floating damage and the combo count, the dummy's
// guards, and an overlay that is off costing nothing.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/DebugLines.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerCombat.h"
#include "game/core/TrainingDummy.h"
#include "game/core/UnitAnimator.h"
#include "game/flow/AttackPhases.h"
#include "game/flow/TrainingLab.h"
#include "tests/engine/render/AllocationCounter.h"
#include "tests/game/match/MatchWorld.h"

namespace lab_test {
namespace {

struct Lab : match_test::MatchWorld {
    Lab() {
        world.loadSceneNow("Training");
        frames(30);
        lab = world.find<game::TrainingLab>();
        hero = world.findObject("Hero");
        dummy = world.find<game::TrainingDummy>();
    }
    std::string text(const char* name) const {
        engine::Object* o = object(name);
        auto* t = o ? o->component<engine::UiText>() : nullptr;
        return t ? t->text : "<no " + std::string(name) + ">";
    }
    void punch() {
        play("+1 click 100 on PunchButton\n");
        frames(2);
    }
    game::TrainingLab* lab = nullptr;
    engine::Object* hero = nullptr;
    game::TrainingDummy* dummy = nullptr;
};

// Frames at 60 a second: start-up to the clip's hit check, one active frame, recovery to the
// end of the attack's duration in the table (the clips' and the hero's numbers, by hand).
TEST(AttackPhases, FollowTheClipsAndTheAttackTable) {
    Lab m;
    ASSERT_TRUE(m.hero);
    const auto* controller = m.hero->componentInChildren<game::UnitAnimator>()->animator->controller.get();
    ASSERT_NE(controller, nullptr);
    const struct {
        const char* trigger;
        float duration;
        game::AttackPhases expected;
    } table[] = {
        {"Punch1", 0.3f, {7, 1, 10}},      {"Punch2", 0.36f, {9, 1, 12}},   {"Punch3", 0.48f, {13, 1, 15}},
        {"Kick1", 0.44f, {13, 1, 12}},     {"Kick2", 0.58f, {18, 1, 16}},   {"JumpKick", 0.5f, {10, 1, 19}},
        {"GroundPunch", 0.55f, {18, 1, 14}}, {"GroundKick", 0.55f, {19, 1, 13}},
    };
    for (const auto& row : table) {
        game::DamageObject attack;
        attack.animTrigger = row.trigger;
        attack.duration = row.duration;
        const auto phases = game::AttackPhases::of(attack, *controller);
        ASSERT_TRUE(phases) << row.trigger;
        EXPECT_EQ(*phases, row.expected) << row.trigger;
    }
    game::DamageObject unknown;
    unknown.animTrigger = "NoSuchMove";
    EXPECT_FALSE(game::AttackPhases::of(unknown, *controller));
}

TEST(TrainingLab, ShowsTheAttackThePlayerIsInWithItsTableNumbers) {
    Lab m;
    ASSERT_TRUE(m.lab && m.hero && m.dummy);
    m.play("+1 press F1\n+2 release F1\n");
    m.frames(3);
    ASSERT_TRUE(m.lab->shown());
    EXPECT_EQ(m.text("State"), "STATE  IDLE");
    EXPECT_EQ(m.text("Attack"), "ATTACK  -");
    m.punch();
    auto* combat = m.hero->component<game::PlayerCombat>();
    ASSERT_TRUE(combat->lastAttack);
    const game::DamageObject& first = combat->PunchCombo.front();
    EXPECT_EQ(m.text("State"), "STATE  PUNCH");
    EXPECT_EQ(m.text("Attack"), "ATTACK  " + first.animTrigger + "   damage " + std::to_string(first.damage));
    EXPECT_EQ(m.text("Phases"), "start-up 7f   active 1f   recovery 10f");
    EXPECT_EQ(m.text("Inputs"), "INPUT  P");
    // The blow lands: its damage floats over the dummy.
    m.frames(10);
    bool floating = false;
    for (int i = 0; i < 6; ++i) {
        engine::Object* number = m.object("Damage" + std::to_string(i));
        floating = floating || (number->activeInHierarchy() && number->component<engine::UiText>()->text ==
                                                                   "-" + std::to_string(first.damage));
    }
    EXPECT_TRUE(floating);
    m.seconds(1.5);
    EXPECT_EQ(m.text("State"), "STATE  IDLE") << "the readout follows the fighter back to rest";
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(m.object("Damage" + std::to_string(i))->activeInHierarchy()) << i;
}

TEST(TrainingLab, CountsACombo) {
    Lab m;
    m.lab->Toggle();
    m.frame();
    for (int i = 0; i < 3; ++i) {
        m.punch();
        m.frames(16);
    }
    EXPECT_EQ(m.lab->combo(), 3);
    m.frame();  // the readout is written in the frame after the blow
    EXPECT_EQ(m.text("Combo"), "3 HIT COMBO");
    m.seconds(1.5);
    EXPECT_EQ(m.text("Combo"), "") << "the count ends when the blows stop";
}

TEST(TrainingLab, F1AndTheLabButtonToggleIt) {
    Lab m;
    EXPECT_FALSE(m.shown("LabPanel"));
    m.play("+1 press F1\n+2 release F1\n");
    m.frames(3);
    EXPECT_TRUE(m.shown("LabPanel"));
    m.play("+1 click 100 on LabButton\n");
    m.frames(3);
    EXPECT_FALSE(m.shown("LabPanel"));
    m.play("+1 click 100 on LabButton\n");
    m.frames(3);
    EXPECT_TRUE(m.shown("LabPanel"));
}

TEST(TrainingLab, OffItDrawsNothingAndItsFramesAllocateNothing) {
    Lab m;
    m.punch();
    m.frames(20);
    EXPECT_FALSE(m.shown("LabPanel"));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(m.shown("Damage" + std::to_string(i)));
    {
        AllocationCounter counter;
        for (int i = 0; i < 100; ++i) m.lab->onFrame();
        EXPECT_EQ(counter.count(), 0);
    }
    // On, a readout that does not change is not written again either.
    m.lab->Toggle();
    m.frames(3);
    AllocationCounter counter;
    for (int i = 0; i < 100; ++i) m.lab->onFrame();
    EXPECT_EQ(counter.count(), 0);
}

// Wires go to the 3D view's line list: both hurt capsules every frame, the hit box only
// from the attack's start-up on, for its active frames (kept a few frames to be seen).
TEST(TrainingLab, DrawsHurtCapsulesAndTheHitBoxWhileItIsLive) {
    Lab m;
    auto& lines = m.world.emplace<engine::DebugLines>();
    const auto count = [&](bool red) {
        int n = 0;
        for (const auto& v : lines.vertices()) n += (v.colour.r == 1.f && v.colour.g < 0.5f) == red ? 1 : 0;
        return n;
    };
    m.frames(5);
    EXPECT_TRUE(lines.empty()) << "off, nothing is drawn";
    m.lab->Toggle();
    m.play("+1 click 100 on PunchButton\n");
    std::vector<int> boxFrames;
    for (int frame = 0; frame < 40; ++frame) {
        lines.clear();
        m.frame();
        EXPECT_GT(count(false), 0) << "the capsules, frame " << frame;
        if (count(true) > 0) {
            EXPECT_EQ(count(true), 24) << "one box: twelve edges";
            boxFrames.push_back(frame);
        }
    }
    ASSERT_EQ(boxFrames.size(), static_cast<std::size_t>(game::TrainingLab::kMinBoxFrames));
    for (std::size_t i = 1; i < boxFrames.size(); ++i) EXPECT_EQ(boxFrames[i], boxFrames[0] + static_cast<int>(i));
    EXPECT_GE(boxFrames[0], 7) << "not before the start-up is over";
}

// The guard panel's settings, blow by blow: which blows of a string of four cost health.
TEST(TrainingDummy, GuardsDecideWhichBlowsLand) {
    const struct {
        const char* button;
        bool unblockable;
        int landed;
    } table[] = {
        {"GuardStand", false, 4}, {"GuardAll", false, 0}, {"GuardAfterFirst", false, 1}, {"GuardAll", true, 4},
    };
    for (const auto& row : table) {
        Lab m;
        m.lab->Toggle();
        m.frame();
        m.play(std::string("+1 click 100 on ") + row.button + "\n");
        m.frames(3);
        auto* health = m.dummy->component<game::Health_agwrhone>();
        health->MaxHp = health->CurrentHp = 100;
        game::DamageObject blow;
        blow.damage = 1;
        blow.DefenceOverride = row.unblockable;
        blow.inflictor = m.hero;
        for (int i = 0; i < 4; ++i) {
            m.dummy->Hit(blow);
            m.frames(30);  // half a second: one string
        }
        EXPECT_EQ(100 - health->CurrentHp, row.landed) << row.button << (row.unblockable ? " unblockable" : "");
    }
}

TEST(TrainingDummy, RandomGuardBlocksSomeBlowsAndLetsSomeThrough) {
    Lab m;
    m.lab->DummyRandom();
    EXPECT_EQ(m.text("Guard"), "DUMMY  RANDOM BLOCK");
    auto* health = m.dummy->component<game::Health_agwrhone>();
    health->MaxHp = health->CurrentHp = 100;
    game::DamageObject blow;
    blow.damage = 1;
    blow.inflictor = m.hero;
    for (int i = 0; i < 40; ++i) {
        m.dummy->Hit(blow);
        m.frames(30);
    }
    const int landed = 100 - health->CurrentHp;
    EXPECT_GT(landed, 5);
    EXPECT_LT(landed, 35);
}

}  // namespace
}  // namespace lab_test
