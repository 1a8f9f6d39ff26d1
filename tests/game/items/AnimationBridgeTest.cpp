// The fighters' animation bridge and effects: pushes, the death flicker, forwarding of clip
// events, the state-exit notice and the blinking effect.
#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/FlickerEffect.h"
#include "game/core/UnitAnimator.h"
#include "tests/game/items/ItemsWorld.h"

namespace items_test {
namespace {

// A fighter reduced to what the bridge needs: a body on the root, the bridge on a child.
struct Rig {
    ItemsWorld w;
    engine::Object& root = w.objects().createObject("Rig");
    engine::RigidBody& body = [this]() -> engine::RigidBody& {
        root.transform().setPosition({0.f, 1.f, 0.f});
        auto& b = root.addComponent<engine::RigidBody>();
        b.useGravity = false;
        b.freezeRotation = true;
        root.addComponent<engine::CapsuleCollider>();
        return b;
    }();
    engine::Object& model = w.objects().createObject("Model", &root);
    game::UnitAnimator& bridge = model.addComponent<game::UnitAnimator>();

    // Runs physics steps one at a time (one frame of exactly one step each).
    void step() { w.frame(w.time().fixedStep()); }
};

TEST(AnimationBridge, TwoPushesInOneStepBothRunAndTheLaterOneDecides) {
    Rig r;
    r.w.frames(1);
    r.bridge.SetDirection(game::DIRECTION::Right);  // pushes go along -x times the force's sign
    r.bridge.AddForce(2.f);
    r.bridge.AddForce(-3.f);
    r.step();
    r.step();
    // Facing Right (-1): a force of -3 pushes towards +x at 3 m/s.
    EXPECT_FLOAT_EQ(r.body.velocity().x, 3.f);
    EXPECT_FLOAT_EQ(r.body.velocity().y, 0.f);

    // Both ease out together; each step the later one writes last.
    float previous = r.body.velocity().x;
    for (int i = 0; i < 12; ++i) {
        r.step();
        EXPECT_LE(r.body.velocity().x, previous + 1e-5f);
        EXPECT_GE(r.body.velocity().x, 0.f);
        previous = r.body.velocity().x;
    }
    // Over: the body keeps what it is given.
    r.body.setVelocity({0.f, 0.f, 1.f});
    r.step();
    r.step();
    EXPECT_FLOAT_EQ(r.body.velocity().z, 1.f);
}

TEST(AnimationBridge, APushFollowsTheFacingAtItsStart) {
    Rig r;
    r.w.frames(1);
    r.bridge.SetDirection(game::DIRECTION::Left);
    r.bridge.AddForce(-1.5f);
    r.bridge.SetDirection(game::DIRECTION::Right);  // turning meanwhile changes nothing
    r.step();
    r.step();
    EXPECT_FLOAT_EQ(r.body.velocity().x, -1.5f);
}

TEST(AnimationBridge, DeathFlickerBlinksFasterTowardsTheEndThenRemovesTheFighter) {
    Rig r;
    auto& partA = r.w.objects().createObject("PartA", &r.model).addComponent<engine::MeshRenderer>();
    r.w.objects().createObject("PartB", &r.model).addComponent<engine::MeshRenderer>();
    r.w.frames(1);
    r.bridge.startSequence(r.bridge.FlickerSequence(0.5f), "flicker");
    r.w.seconds(0.5);

    // Count visibility changes early and late in the two seconds.
    auto changesOver = [&](double seconds) {
        int changes = 0;
        bool last = partA.visible;
        for (int i = 0; i < static_cast<int>(seconds * 240); ++i) {
            r.w.frame(1.0 / 240);
            if (partA.visible != last) ++changes;
            last = partA.visible;
        }
        return changes;
    };
    const int early = changesOver(0.8);
    r.w.seconds(0.4);
    const int late = changesOver(0.75);
    EXPECT_GE(early, 3);
    EXPECT_GT(late, early + 1) << "15 rising to 35 radians per second";
    r.w.seconds(0.2);
    EXPECT_EQ(r.w.objects().findObject("Rig"), nullptr);
}

TEST(AnimationBridge, DeathFlickerWithoutPartsRemovesTheFighterAtOnce) {
    Rig r;
    r.w.frames(1);
    r.bridge.startSequence(r.bridge.FlickerSequence(0.25f), "flicker");
    r.w.seconds(0.2);
    EXPECT_NE(r.w.objects().findObject("Rig"), nullptr);
    r.w.seconds(0.1);
    EXPECT_EQ(r.w.objects().findObject("Rig"), nullptr);
}

TEST(AnimationBridge, AStrikeEventWithoutFightingLogicIsReported) {
    Rig r;
    r.w.frames(1);
    engine::LogCapture log;
    r.bridge.Check4Hit();
    EXPECT_TRUE(log.contains("No EnemyAI component found on Rig"));
    r.root.setTag("Player");
    r.bridge.isplayer = true;
    r.bridge.Check4Hit();
    EXPECT_TRUE(log.contains("No PlayerCombat component found on Rig"));
}

TEST(AnimationBridge, EffectsAppearAboveTheModel) {
    ItemsWorld w;
    engine::Object& dummy = w.spawn("TrainingDummy", {1.f, 0.f, 0.f});
    w.frames(1);
    auto* bridge = dummy.componentInChildren<game::UnitAnimator>();
    ASSERT_NE(bridge, nullptr);
    bridge->ShowHitEffect();
    bridge->ShowDefendEffect();
    bridge->ShowDustEffectLand();
    const engine::Object* hit = w.objects().findObject("HitEffect(Clone)");
    const engine::Object* block = w.objects().findObject("DefendEffect(Clone)");
    const engine::Object* dust = w.objects().findObject("DustLand(Clone)");
    ASSERT_TRUE(hit && block && dust);
    EXPECT_NEAR(hit->transform().position().y, 1.6f, 1e-4f);
    EXPECT_NEAR(block->transform().position().y, 1.3f, 1e-4f);
    EXPECT_NEAR(dust->transform().position().y, 0.13f, 1e-4f);
    EXPECT_NEAR(hit->transform().position().x, 1.f, 1e-4f);
}

// The opponent's logic asks to stand every frame while it waits; that request must not linger
// and cut its next attack short.
TEST(AnimationBridge, AStandRequestWhileStandingDoesNotCutTheNextAttack) {
    ItemsWorld w;
    engine::Object& dummy = w.spawn("TrainingDummy", {0.f, 0.f, 0.f});
    w.frames(2);
    auto* bridge = dummy.componentInChildren<game::UnitAnimator>();
    engine::Animator& animator = *bridge->animator;
    for (int i = 0; i < 10; ++i) {
        bridge->SetAnimatorTrigger("Idle");
        w.frames(1);
    }
    ASSERT_EQ(animator.currentStateName(), "Idle");
    bridge->SetAnimatorTrigger("Punch1");
    w.frames(6);
    EXPECT_EQ(animator.currentStateName(), "Punch1");
}

// Notes the "Ready" that the animation sends when it leaves a state.
class ReadyLog : public engine::Component {
public:
    int readies = 0;
    void Ready() { ++readies; }
    static void describe(engine::Describe<ReadyLog>& d) { d.method("Ready", &ReadyLog::Ready); }
};

TEST(AnimationBridge, LeavingANotifyingStateSaysReady) {
    ItemsWorld w;
    ENGINE_REGISTER(engine::TypeRegistry::global(), ReadyLog);
    engine::Object& fighter = w.spawn("HeroFighter", {0.f, 0.f, 0.f});
    w.frames(2);
    auto* bridge = fighter.componentInChildren<game::UnitAnimator>();
    auto& log = bridge->object().addComponent<ReadyLog>();
    bridge->SetAnimatorTrigger("Pickup");  // the pickup state notifies when it ends
    w.frames(2);
    ASSERT_EQ(bridge->animator->currentStateName(), "Pickup");
    const int atStart = log.readies;
    w.seconds(0.7);
    EXPECT_EQ(bridge->animator->currentStateName(), "Idle");
    // Once from the end-of-clip event, once from leaving the state.
    EXPECT_EQ(log.readies - atStart, 2);

    // Cut short by the next action, it says nothing: that would end the new action at once.
    bridge->SetAnimatorTrigger("Pickup");
    w.seconds(0.15);
    const int beforeCut = log.readies;
    bridge->SetAnimatorTrigger("Punch1");
    w.frames(3);
    ASSERT_EQ(bridge->animator->currentStateName(), "Punch1");
    EXPECT_EQ(log.readies, beforeCut);
}

TEST(FlickerEffect, FrequencyRisesSmoothlyFromStartToEnd) {
    game::FlickerEffect f;
    EXPECT_FLOAT_EQ(f.frequencyAt(0.f), 15.f);
    EXPECT_NEAR(f.frequencyAt(1.f), 35.f, 1e-4f);
    float previous = f.frequencyAt(0.f);
    for (int i = 1; i <= 20; ++i) {
        const float now = f.frequencyAt(static_cast<float>(i) / 20.f);
        EXPECT_GT(now, previous);
        EXPECT_LT(now - previous, 3.f) << "no jumps";
        previous = now;
    }
}

TEST(FlickerEffect, BlinksItsPartsThenHidesThemAndGoes) {
    ItemsWorld w;
    engine::Object& holder = w.objects().createObject("Fading");
    engine::Object& part = w.objects().createObject("Part", &holder);
    auto& flicker = holder.addComponent<game::FlickerEffect>();
    flicker.pauzeBeforeStart = 0.2f;
    flicker.Duration = 1.f;
    flicker.DestroyOnFinish = true;
    flicker.GFX = {&part};
    w.seconds(0.15);
    EXPECT_TRUE(part.activeSelf());
    int changes = 0;
    bool last = part.activeSelf();
    for (int i = 0; i < 60; ++i) {
        w.frames(1);
        if (part.activeSelf() != last) ++changes;
        last = part.activeSelf();
    }
    EXPECT_GE(changes, 4);
    w.seconds(0.3);
    EXPECT_EQ(w.objects().findObject("Fading"), nullptr);
}

}  // namespace
}  // namespace items_test
