// Hit sparks and the other short effects are made as a fighter enters, kept when they end and
// shown again for the next blow: the same object, back at the start of its life, wherever the
// blow lands; a fixed number of each, so that a long fight makes no new objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Billboard.h"
#include "game/core/EffectPool.h"
#include "game/core/UnitAnimator.h"
#include "tests/game/items/ItemsWorld.h"

namespace items_test {
namespace {

// Follows hit sparks through the effect pool by striking a training dummy and watching the scene's
// objects. The rig spawns the dummy and runs one frame, after which the pool is already filled;
// each ShowHitEffect() on the bridge then stands for one blow. Tests compare object addresses to
// tell a reused spark from a new one, and move the dummy between blows to see where a spark is
// placed. Two views are used together: spark() finds only a showing spark, while sparksMade()
// counts resting ones too.
struct SparkRig {
    ItemsWorld w;
    engine::Object& dummy = w.spawn("TrainingDummy", {1.f, 0.f, 0.f});
    game::UnitAnimator* bridge = nullptr;
    SparkRig() {
        w.frames(1);
        bridge = dummy.componentInChildren<game::UnitAnimator>();
    }
    engine::Object* spark() const { return w.objects().findObject("HitEffect(Clone)"); }
    int sparksMade() const {
        int made = 0;
        for (engine::Object* o : w.objects().roots()) made += o->name() == "HitEffect(Clone)";
        return made;
    }
};

// Taken from the pool, so the tests follow a change of its size.
constexpr int kMax = game::EffectPool::kMaxPerEffect;

TEST(EffectPool, AnEndedSparkRestsAndIsShownAgainFromTheStartWhereTheNextBlowLands) {
    SparkRig r;
    ASSERT_NE(r.bridge, nullptr);
    const game::EffectPool& pool = game::EffectPool::of(r.w.services());
    EXPECT_EQ(r.sparksMade(), kMax) << "made as the fighter entered";
    EXPECT_EQ(pool.resting(), pool.size());
    r.bridge->ShowHitEffect();
    engine::Object* first = r.spark();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(r.sparksMade(), kMax) << "a blow shows one of them and makes none";
    r.w.seconds(0.5);  // past its life
    EXPECT_EQ(r.spark(), nullptr) << "an ended spark is hidden";
    EXPECT_EQ(pool.resting(), pool.size());

    r.dummy.transform().setPosition({-2.f, 0.f, 0.f});
    r.bridge->ShowHitEffect();
    engine::Object* again = r.spark();
    // The same address proves reuse; the checks below prove that position, scale and colour were
    // all reset and nothing of the first showing remains.
    ASSERT_EQ(again, first);
    EXPECT_NEAR(again->transform().position().x, -2.f, 1e-4f);
    EXPECT_NEAR(again->transform().localScale().x, 0.4f, 1e-4f) << "grows from its start scale again";
    EXPECT_FLOAT_EQ(again->component<engine::Billboard>()->color.a, 1.f) << "no longer faded";
    r.w.frames(3);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_GT(again->transform().localScale().x, 0.4f);
    r.w.seconds(0.5);
    EXPECT_EQ(pool.resting(), pool.size()) << "and it ends again after its own life";
}

TEST(EffectPool, BlowsWhileASparkIsShowingGetSparksOfTheirOwnAndGoneOnesAreReplaced) {
    SparkRig r;
    ASSERT_NE(r.bridge, nullptr);
    const game::EffectPool& pool = game::EffectPool::of(r.w.services());
    // Counts every kind of effect in the pool, not just sparks.
    const int held = pool.size();
    r.bridge->ShowHitEffect();
    engine::Object* first = r.spark();
    // No frame runs between the two blows, so the first spark is still showing and a second has to
    // be taken.
    r.bridge->ShowHitEffect();
    EXPECT_EQ(pool.resting(), held - 2);
    EXPECT_NE(r.spark(), nullptr);

    // A scene change takes the pool's effects with it; the next blow makes a new one.
    r.w.seconds(0.5);
    for (engine::Object* o : r.w.objects().roots())
        if (o->name() == "HitEffect(Clone)") r.w.objects().destroy(*o);
    r.w.frames(1);
    r.bridge->ShowHitEffect();
    // All kMax sparks are gone and one was made. With 12 effects held and a kMax of 4, that leaves
    // 9.
    EXPECT_EQ(pool.size(), held - kMax + 1);
    EXPECT_NE(r.spark(), nullptr);
    EXPECT_NE(r.spark(), first);
}

TEST(EffectPool, WithEveryInstanceShowingTheOneShownLongestAgoStartsOverInsteadOfANewOne) {
    SparkRig r;
    ASSERT_NE(r.bridge, nullptr);
    std::vector<engine::Object*> shown;
    // Blow i lands at x = i, one frame after the last, so each spark has its own age and place.
    for (int i = 0; i < kMax; ++i) {
        r.dummy.transform().setPosition({static_cast<float>(i), 0.f, 0.f});
        r.bridge->ShowHitEffect();
        r.w.frames(1);
        // Adds just the spark not seen before, which keeps the list in order of showing with the
        // oldest in front.
        for (engine::Object* o : r.w.objects().roots())
            if (o->name() == "HitEffect(Clone)" && o->activeSelf() &&
                std::find(shown.begin(), shown.end(), o) == shown.end())
                shown.push_back(o);
    }
    ASSERT_EQ(static_cast<int>(shown.size()), kMax) << "each blow its own spark while there are resting ones";
    r.dummy.transform().setPosition({-5.f, 0.f, 0.f});
    r.bridge->ShowHitEffect();
    EXPECT_EQ(r.sparksMade(), kMax) << "no new object past the pool's size";
    EXPECT_NEAR(shown.front()->transform().position().x, -5.f, 1e-4f) << "the oldest spark moved to the new blow";
    EXPECT_NEAR(shown.front()->transform().localScale().x, 0.4f, 1e-4f) << "and starts its life over";
    // The second blow landed at x = 1, and its spark must not have moved.
    EXPECT_NEAR(shown[1]->transform().position().x, 1.f, 1e-4f) << "the others stay where they were";
}

TEST(EffectPool, AnEffectNotShownByThePoolIsDestroyedAtTheEndOfItsLife) {
    SparkRig r;
    // Held as a reference that turns false once the object is destroyed, so it can be tested after
    // the spark's life is over.
    const engine::ObjectRef spawned = r.w.spawn("HitEffect", {0.f, 1.f, 0.f}).ref();
    r.w.seconds(0.5);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(r.sparksMade(), kMax) << "the pool's own are kept";
}

}  // namespace
}  // namespace items_test
