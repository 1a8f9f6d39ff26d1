// The training lab in the shipped Training scene: the frames and damage it shows equal the
// attack tables and clips, the toggles, the floating damage and the combo count, the dummy's
// guards and its recorded moves played back, and an overlay that is off costing nothing;
// and behind its switch in the other fights.
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/DebugLines.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PrefKeys.h"
#include "game/core/TrainingDummy.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"
#include "game/flow/AttackPhases.h"
#include "game/flow/LabSwitch.h"
#include "game/flow/TrainingLab.h"
#include "tests/engine/render/AllocationCounter.h"
#include "tests/game/match/MatchWorld.h"

namespace lab_test {
namespace {

struct Lab : match_test::MatchWorld {
    Lab() {
        scenes().loadSceneNow("Training");
        frames(30);
        lab = objects().find<game::TrainingLab>();
        hero = objects().findObject("Hero");
        dummy = objects().find<game::TrainingDummy>();
    }
    std::string text(const char* name) const {
        engine::Object* o = object(name);
        auto* t = o ? o->component<engine::UiText>() : nullptr;
        return t ? t->text : "<no " + std::string(name) + ">";
    }
    // A script whose first "+N" counts from the frame now, not from the start of the run.
    void playFromNow(const std::string& script) {
        const std::size_t space = script.find(' ');
        const auto now = static_cast<long>(time().frame());
        play(std::to_string(now + std::stol(script.substr(1, space - 1))) + script.substr(space));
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
    auto& lines = m.services().emplace<engine::DebugLines>();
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
            EXPECT_EQ(count(true), 48) << "one box (twelve edges), drawn twice to be seen";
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

// The dummy's blows as (frame, attack) from the frame its recording or playback started.
using Blows = std::vector<std::pair<int, std::string>>;

Blows watchDummy(Lab& m, int frameCount) {
    Blows blows;
    int started = m.dummy->attacksStarted();
    for (int frame = 0; frame < frameCount; ++frame) {
        m.frame();
        if (m.dummy->attacksStarted() == started) continue;
        started = m.dummy->attacksStarted();
        blows.emplace_back(frame, m.dummy->lastAttack.animTrigger);
    }
    return blows;
}

// RECORD hands the player's controls to the dummy; PLAY has it repeat them, looping, while
// the player has its fighter back: the same blows at the same frames, loop after loop.
TEST(DummyRecording, PlaysBackTheSameBlowsAtTheSameFrames) {
    const struct {
        const char* name;
        const char* moves;  // from the frame after RECORD
        int frames;         // recorded
        std::vector<std::string> blows;
    } table[] = {
        {"a punch string", "+2 click 100 on PunchButton\n+12 click 100 on PunchButton\n+24 click 100 on PunchButton\n", 90,
         {"Punch1", "Punch2", "Punch3"}},
        {"walk in, then kick and punch",
         "+2 down 101 on Joystick\n+1 move 101 by -70 0 over 3\n+20 up 101\n+4 click 100 on KickButton\n"
         "+40 click 100 on PunchButton\n",
         100, {"Kick1", "Punch1"}},
        {"block, then a kick string", "+2 down 102 on DefendButton\n+30 up 102\n+6 click 100 on KickButton\n"
                                      "+24 click 100 on KickButton\n", 90, {"Kick1", "Kick2"}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        Lab m;
        m.lab->Toggle();
        m.frame();
        game::PlayerCombat* heroCombat = m.hero->component<game::PlayerCombat>();
        m.play("+1 click 100 on RecordButton\n");
        m.frame();
        ASSERT_EQ(m.lab->recording().mode(), game::DummyRecording::Mode::Recording);
        EXPECT_EQ(m.lab->recordLabel->text, "STOP");
        m.playFromNow(row.moves);
        const Blows recorded = watchDummy(m, row.frames);
        // While it records, the player's controls work the dummy, not the player's fighter.
        EXPECT_FALSE(heroCombat->enabled());
        EXPECT_FALSE(heroCombat->lastAttack) << "the player's fighter threw nothing";
        m.play("+1 click 100 on RecordButton\n");
        m.frame();
        ASSERT_EQ(m.lab->recording().mode(), game::DummyRecording::Mode::Stopped);
        EXPECT_TRUE(heroCombat->enabled()) << "the player has its fighter back";
        const auto length = static_cast<int>(m.lab->recording().length());
        EXPECT_EQ(length, row.frames + 1);
        ASSERT_EQ(recorded.size(), row.blows.size());
        for (std::size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(recorded[i].second, row.blows[i]) << i;

        m.seconds(1.0);  // the dummy back at rest
        m.play("+1 click 100 on PlayButton\n");
        m.frame();
        ASSERT_EQ(m.lab->recording().mode(), game::DummyRecording::Mode::Playing);
        EXPECT_EQ(m.text("RecordStatus").rfind("PLAYBACK", 0), 0u) << m.text("RecordStatus");
        // Frame 0 of the playback is the recording's first frame, the one RECORD was pressed in.
        Blows played = watchDummy(m, 2 * length - 1);
        Blows expected;
        for (int loop = 0; loop < 2; ++loop)
            for (const auto& [frame, attack] : recorded) expected.emplace_back(frame + loop * length, attack);
        EXPECT_EQ(played, expected);
        m.play("+1 click 100 on PlayButton\n");
        m.frame();
        EXPECT_EQ(m.lab->recording().mode(), game::DummyRecording::Mode::Stopped);
        EXPECT_EQ(watchDummy(m, length), Blows{}) << "stopped, the dummy stands";
    }
}

// A recording ends itself when full, keeps what it has and never takes more storage while
// it records; with nothing recorded PLAY does nothing.
TEST(DummyRecording, AFullRecordingStopsItselfAndAnEmptyOneDoesNotPlay) {
    game::DummyRecording recording;
    EXPECT_FALSE(recording.play());
    EXPECT_EQ(recording.step({}), nullptr);
    recording.record();
    game::ControlFrame frame;
    {
        AllocationCounter counter;
        for (std::size_t i = 0; i < game::DummyRecording::kMaxFrames + 10; ++i) {
            frame.punch = i % 7 == 0;
            recording.step(frame);
        }
        EXPECT_EQ(counter.count(), 0);
    }
    EXPECT_EQ(recording.mode(), game::DummyRecording::Mode::Stopped);
    EXPECT_EQ(recording.length(), game::DummyRecording::kMaxFrames);
    ASSERT_TRUE(recording.play());
    for (std::size_t i = 0; i < game::DummyRecording::kMaxFrames; ++i) recording.step({});
    const game::ControlFrame* first = recording.step({});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->punch) << "after the last frame, the first again";
}

// Its blows land on the player through the hit interface like anyone's, and its walk is
// repeated step for step: away from the player, back, and a punch.
TEST(DummyRecording, TheDummyWalksTheSameWayAndItsBlowsLand) {
    Lab m;
    m.lab->Toggle();
    m.frame();
    auto* heroHealth = m.hero->component<game::Health_agwrhone>();
    const auto track = [&](int frameCount) {
        std::vector<float> x;
        const float from = m.dummy->transform().position().x;
        for (int i = 0; i < frameCount; ++i) {
            m.frame();
            x.push_back(m.dummy->transform().position().x - from);
        }
        return x;
    };
    m.lab->DummyRecord();
    m.playFromNow("+2 down 101 on Joystick\n+1 move 101 by 70 0 over 3\n+24 move 101 by -140 0 over 3\n+24 up 101\n"
                  "+10 click 100 on PunchButton\n");
    const std::vector<float> recorded = track(100);
    m.lab->DummyRecord();
    const int hpAfterRecording = heroHealth->CurrentHp;
    EXPECT_LT(hpAfterRecording, heroHealth->MaxHp) << "the recorded punch landed";
    float farthest = 0.f;
    for (float x : recorded) farthest = std::min(farthest, x);
    EXPECT_LT(farthest, -0.3f) << "it walked away from the player, to smaller x";
    m.seconds(1.0);
    m.lab->DummyPlay();
    const std::vector<float> played = track(static_cast<int>(m.lab->recording().length()));
    ASSERT_GE(played.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) EXPECT_NEAR(played[i], recorded[i], 0.05f) << "frame " << i;
    EXPECT_LT(heroHealth->CurrentHp, hpAfterRecording) << "and lands again in the playback";
}

// Off (the default), a fight has no lab at all; switched on by the setting or for the run,
// every fight has it open, with the LAB button and F1, and without the dummy's panel.
TEST(LabSwitch, PutsTheLabInEveryFightOnlyWhenOn) {
    const struct {
        const char* scene;
        bool setting;
        bool forRun;
        std::size_t fighters;  // in the fight at its start, each with its hurt capsule
    } table[] = {
        {"Game_myown", false, false, 2}, {"Game_myown", true, false, 2}, {"Game_myown", false, true, 2},
        {"Waves", true, false, 4},  // the player and the first wave
        {"korinGame", false, true, 2},   {"Free_Mode_Fight", true, false, 2},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.scene) + (row.setting ? " setting on" : "") + (row.forRun ? " --lab" : ""));
        match_test::MatchWorld m;
        if (row.setting) m.prefs->setInt(game::prefkeys::TrainingLab, 1);
        game::LabSwitch::onForRun = row.forRun;
        auto& lines = m.services().emplace<engine::DebugLines>();
        m.scenes().loadSceneNow(row.scene);
        m.frames(10);
        auto* lab = m.objects().find<game::TrainingLab>();
        if (!row.setting && !row.forRun) {
            EXPECT_EQ(lab, nullptr);
            EXPECT_EQ(m.object("LabButton"), nullptr);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_NE(lab, nullptr);
        EXPECT_TRUE(lab->shown());
        EXPECT_TRUE(m.shown("LabButton"));
        EXPECT_TRUE(m.shown("Readout"));
        EXPECT_FALSE(m.shown("DummyPanel")) << "no dummy in a fight";
        lines.clear();
        m.frame();
        engine::DebugLines one;
        one.capsule(glm::vec3(0.f), 0.3f, 1.8f, glm::vec4(1.f));
        EXPECT_EQ(lines.vertices().size(), row.fighters * one.vertices().size()) << "every fighter's hurt capsule";
        m.play("+1 press F1\n+2 release F1\n");
        m.frames(3);
        EXPECT_FALSE(lab->shown());
        m.frame();
        lines.clear();
        AllocationCounter counter;
        for (int i = 0; i < 100; ++i) lab->onFrame();
        EXPECT_EQ(counter.count(), 0);
        EXPECT_TRUE(lines.empty()) << "closed, it draws nothing";
    }
}

// TRAINING LAB in the Time Attack menu's settings switches the setting, kept in the store.
TEST(LabSwitch, TheSettingsPanelSwitchesItAndKeepsIt) {
    match_test::MatchWorld m;
    m.scenes().loadSceneNow("Main_Menu_Scene");
    m.frames(3);
    m.play("+1 click 100 on SettingsButton\n");
    m.frames(3);
    const auto label = [&] {
        if (engine::Object* button = m.object("LabSettingButton"))
            for (engine::Object* child : button->children())
                if (child->name() == "State") return child->component<engine::UiText>()->text;
        return std::string("<no label>");
    };
    EXPECT_EQ(label(), "LAB OFF");
    for (const int expected : {1, 0}) {
        m.play("+1 click 100 on LabSettingButton\n");
        m.frames(3);
        EXPECT_EQ(m.prefs->getInt(game::prefkeys::TrainingLab), expected);
        EXPECT_EQ(label(), expected ? "LAB ON" : "LAB OFF");
        EXPECT_EQ(game::LabSwitch::isOn(m.services()), expected == 1);
    }
}

}  // namespace
}  // namespace lab_test
