// Once a fight is under way its frames allocate nothing, blows landing included: the sparks
// come from the effect pool, the sequences a blow starts (the push, the knock-down) reuse
// their slots and frames, delayed calls reuse their list.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "game/core/EffectPool.h"
#include "game/core/Health_agwrhone.h"
#include "game/opponents/EnemyManager.h"
#include "tests/engine/render/AllocationCounter.h"
#include "tests/support/GameWorld.h"

namespace {

// The player's fighter against three opponents on a floor; nobody falls, so blows keep landing.
struct Brawl {
    game_test::GameWorld w{game_test::GameWorldBuilder().seed(5).physics().animation()};
    Brawl() {
        w.box("Floor", {0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f}, engine::layer::Environment);
        keepStanding(w.spawn("HeroFighter", {2.f, 0.f, 0.f}));
        for (int i = 0; i < 3; ++i) keepStanding(w.spawn("LevelOpponent_4", {-1.f, 0.f, -1.5f + 1.5f * static_cast<float>(i)}));
        frames(2);
        game::EnemyManager::SetEnemyTactics();
    }
    static void keepStanding(engine::Object& fighter) { fighter.component<game::Health_agwrhone>()->invulnerable = true; }
    void frames(int count) { w.frames(count); }
};

TEST(SteadyFight, FramesWithBlowsLandingAllocateNothingOnceTheFightIsUnderWay) {
    Brawl b;
    b.frames(1800);  // half a minute: every effect of the pool has been shown, every list has its size
    const game::EffectPool& pool = game::EffectPool::of(b.w.services());
    int framesWithSparks = 0;
    int allocations = 0;
    {
        AllocationCounter counter;
        for (int i = 0; i < 1200; ++i) {
            b.w.frame(1.0 / 60);
            framesWithSparks += pool.resting() < pool.size() ? 1 : 0;
        }
        allocations = counter.count();
    }
    EXPECT_GT(framesWithSparks, 60) << "blows landed while the frames were counted";
    EXPECT_EQ(allocations, 0);
}

}  // namespace
