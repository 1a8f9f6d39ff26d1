// The training arena as shipped: it loads, the fighter stands on the mat facing the dummy,
// and a punch lands on the dummy with its spark.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerCombat.h"
#include "game/core/TrainingDummy.h"
#include "game/core/UnitState.h"
#include "tests/game/items/ItemsWorld.h"
#include "tests/support/GameWorld.h"

namespace items_test {
namespace {

// The shipped training scene with the physics and animation the game runs it with.
game_test::GameWorldBuilder trainingArena() {
    return game_test::GameWorldBuilder()
        .seed(3)
        .physics(game_test::GameWorldBuilder::Collisions::FromAssets)
        .animation()
        .scene("Training");
}

TEST(TrainingArena, APunchLandsOnTheDummy) {
    game_test::GameWorld w(trainingArena());
    w.frames(30);

    engine::Object* hero = w.objects().findObject("Hero");
    engine::Object* dummy = w.objects().findObject("Dummy");
    ASSERT_TRUE(hero && dummy);
    ASSERT_NE(hero->component<game::PlayerCombat>(), nullptr);
    EXPECT_NEAR(hero->transform().position().y, 0.f, 0.05f) << "standing on the floor";
    EXPECT_EQ(hero->component<game::UnitState>()->currentState, game::UNITSTATE::IDLE);
    auto* health = dummy->component<game::Health_agwrhone>();
    const int before = health->CurrentHp;

    game_test::GameWorld::press(game::INPUTACTION::PUNCH);
    bool sparked = false;
    for (int i = 0; i < 30 && !sparked; ++i) {
        w.frame(kFrame);
        sparked = w.objects().findObject("HitEffect(Clone)") != nullptr;
    }
    EXPECT_TRUE(sparked);
    EXPECT_EQ(health->CurrentHp, before - 2);
    EXPECT_EQ(dummy->component<game::TrainingDummy>()->state, game::UNITSTATE::HIT);
}

// What a player hears: the landed blow comes out of the mix, clearly above the music (and
// above the whoosh and voice of the swing alone, which reach about 1.45 times the music).
TEST(TrainingArena, ALandedPunchIsHeard) {
    game_test::GameWorld w(trainingArena().loopbackAudio());
    engine::AudioSystem& audio = *w.audio;
    auto peakOfFrames = [&](int frames) {
        float peak = 0.f;
        for (int i = 0; i < frames; ++i) {
            w.frame(kFrame);
            for (float sample : audio.lastMix()) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    };
    peakOfFrames(90);  // the level music has started by now
    const float musicOnly = peakOfFrames(20);
    auto* health = w.objects().findObject("Dummy")->component<game::Health_agwrhone>();
    const int before = health->CurrentHp;
    game_test::GameWorld::press(game::INPUTACTION::PUNCH);
    const float withBlow = peakOfFrames(30);
    ASSERT_LT(health->CurrentHp, before) << "the punch landed";
    EXPECT_GT(musicOnly, 0.f) << "the music plays";
    EXPECT_GT(withBlow, musicOnly * 1.6f) << "the blow is heard over the music";
}

}  // namespace
}  // namespace items_test
