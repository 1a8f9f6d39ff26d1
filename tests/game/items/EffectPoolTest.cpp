// Hit sparks and the other short effects are kept when they end and shown again for the next
// blow: the same object, back at the start of its life, wherever the blow lands.
#include <gtest/gtest.h>

#include "engine/render/Billboard.h"
#include "game/core/EffectPool.h"
#include "game/core/UnitAnimator.h"
#include "tests/game/items/ItemsWorld.h"

namespace items_test {
namespace {

struct SparkRig {
    ItemsWorld w;
    engine::Object& dummy = w.spawn("TrainingDummy", {1.f, 0.f, 0.f});
    game::UnitAnimator* bridge = nullptr;
    SparkRig() {
        w.frames(1);
        bridge = dummy.componentInChildren<game::UnitAnimator>();
    }
    engine::Object* spark() const { return w.world.findObject("HitEffect(Clone)"); }
};

TEST(EffectPool, AnEndedSparkRestsAndIsShownAgainFromTheStartWhereTheNextBlowLands) {
    SparkRig r;
    ASSERT_NE(r.bridge, nullptr);
    r.bridge->ShowHitEffect();
    engine::Object* first = r.spark();
    ASSERT_NE(first, nullptr);
    r.w.seconds(0.5);  // past its life
    EXPECT_EQ(r.spark(), nullptr) << "an ended spark is hidden";
    const game::EffectPool& pool = game::EffectPool::of(r.w.world);
    EXPECT_EQ(pool.size(), 1);
    EXPECT_EQ(pool.resting(), 1);

    r.dummy.transform().setPosition({-2.f, 0.f, 0.f});
    r.bridge->ShowHitEffect();
    engine::Object* again = r.spark();
    ASSERT_EQ(again, first);
    EXPECT_NEAR(again->transform().position().x, -2.f, 1e-4f);
    EXPECT_NEAR(again->transform().localScale().x, 0.4f, 1e-4f) << "grows from its start scale again";
    EXPECT_FLOAT_EQ(again->component<engine::Billboard>()->color.a, 1.f) << "no longer faded";
    r.w.frames(3);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_GT(again->transform().localScale().x, 0.4f);
    r.w.seconds(0.5);
    EXPECT_EQ(pool.resting(), 1) << "and it ends again after its own life";
}

TEST(EffectPool, BlowsWhileASparkIsShowingGetSparksOfTheirOwnAndGoneOnesAreReplaced) {
    SparkRig r;
    ASSERT_NE(r.bridge, nullptr);
    r.bridge->ShowHitEffect();
    r.bridge->ShowHitEffect();
    const game::EffectPool& pool = game::EffectPool::of(r.w.world);
    EXPECT_EQ(pool.size(), 2);
    EXPECT_EQ(pool.resting(), 0);

    // A scene change takes the pool's effects with it; the next blow makes a new one.
    r.w.seconds(0.5);
    for (engine::Object* o : r.w.world.roots())
        if (o->name() == "HitEffect(Clone)") r.w.world.destroy(*o);
    r.w.frames(1);
    r.bridge->ShowHitEffect();
    EXPECT_EQ(pool.size(), 1);
    EXPECT_NE(r.spark(), nullptr);
}

TEST(EffectPool, AnEffectNotShownByThePoolIsDestroyedAtTheEndOfItsLife) {
    SparkRig r;
    r.w.spawn("HitEffect", {0.f, 1.f, 0.f});
    r.w.seconds(0.5);
    int left = 0;
    for (engine::Object* o : r.w.world.roots()) left += o->name() == "HitEffect(Clone)";
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace items_test
