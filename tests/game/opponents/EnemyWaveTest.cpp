// The registry of opponents and the waves: the attacker limit, the waves opening one after the
// other, the kill box, and the player's death.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiImage.h"
#include "game/core/Health_agwrhone.h"
#include "game/opponents/AreaColliderTrigger.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/EnemyWaveSystem.h"
#include "game/flow/UIFader.h"
#include "game/opponents/HandPointer.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::OpponentWorld;

namespace {

// An opponent world with the wave scene loaded and its objects reachable by name. Create the
// player after constructing it, because loading the scene removes what was there before.
struct WaveScene : OpponentWorld {
    // The scene brings its own floor: loading it removes what the kit built before.
    WaveScene() {
        scenes().loadSceneNow("TestWaves");
        // The search follows directly on the load, so the scene's objects have to exist by the
        // time loadSceneNow returns.
        waves = objects().find<EnemyWaveSystem>();
    }
    EnemyAI& opponent(const char* name) {
        engine::Object* o = objects().findObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->component<EnemyAI>();
    }
    ENEMYTACTIC tactic(const char* name) { return opponent(name).enemyTactic; }
    // Takes the health away directly, without a blow, so no block, flinch or knockdown can get in
    // the way. The tests rely on 100 being more than any opponent here has.
    void kill(const char* name) { opponent(name).component<Health_agwrhone>()->SubstractHealth(100); }
    // Looks through the lists of the waves instead of the world, so it also reaches opponents that
    // are still switched off. Despite the name it returns active ones too, which the tests use to
    // see a wave open. Entries whose object is gone are skipped, and an unknown name gives null.
    engine::Object* inactive(const char* name) {
        for (const auto& wave : waves->EnemyWaves)
            for (const auto& e : wave.EnemyList)
                if (e && e->name() == name) return e.get();
        return nullptr;
    }

    EnemyWaveSystem* waves = nullptr;
};

}  // namespace

TEST(EnemyWaves, ThreeOfFiveEngageAndTheFourthMovesUpWhenOneDies) {
    WaveScene s;
    s.makePlayer({30.f, 0.f, 0.f});
    s.runSeconds(0.2);
    ASSERT_EQ(EnemyManager::enemyList.size(), 5u);
    // Of five registered opponents three may engage; the others keep their distance.
    for (const char* name : {"A1", "A2", "A3"}) EXPECT_EQ(s.tactic(name), ENEMYTACTIC::ENGAGE) << name;
    for (const char* name : {"A4", "A5"}) EXPECT_EQ(s.tactic(name), ENEMYTACTIC::KEEPMEDIUMDISTANCE) << name;

    s.kill("A2");
    // No frame runs after the kill, so both the registry and the tactics must be brought up to
    // date within the call.
    EXPECT_EQ(EnemyManager::enemyList.size(), 4u);
    // A4 moves up and not A5: the free place goes to the next one in order.
    for (const char* name : {"A1", "A3", "A4"}) EXPECT_EQ(s.tactic(name), ENEMYTACTIC::ENGAGE) << name;
    EXPECT_EQ(s.tactic("A5"), ENEMYTACTIC::KEEPMEDIUMDISTANCE);
}

TEST(EnemyWaves, EmptyEntriesAreDroppedAndLaterWavesWaitInactive) {
    WaveScene s;
    s.makePlayer({30.f, 0.f, 0.f});
    s.runFrames(1);
    ASSERT_NE(s.waves, nullptr);
    // The list must be shortened and not merely hold gaps: five entries are left, and each refers
    // to an active opponent.
    EXPECT_EQ(s.waves->EnemyWaves[0].EnemyList.size(), 5u);
    for (const auto& e : s.waves->EnemyWaves[0].EnemyList) EXPECT_TRUE(e && e->activeSelf());
    EXPECT_FALSE(s.inactive("B1")->activeSelf());
    EXPECT_FALSE(s.inactive("C1")->activeSelf());
    // Leaves time for a waiting opponent to register by mistake before the count is taken.
    s.runSeconds(0.2);
    EXPECT_EQ(EnemyManager::enemyList.size(), 5u) << "waiting opponents are not registered";
}

TEST(EnemyWaves, ClearingAWaveOpensTheWayAndTheLastOneEndsTheLevel) {
    WaveScene s;
    engine::Object& player = s.makePlayer({30.f, 0.f, 0.f});
    auto* camera = s.objects().find<CameraFollow>();
    auto* hand = s.objects().find<HandPointer>();
    s.runSeconds(0.2);
    engine::Object* area1 = s.objects().findObject("Area1");
    ASSERT_NE(area1, nullptr);
    EXPECT_EQ(camera->CurrentAreaCollider.get(), area1->component<engine::BoxCollider>());
    EXPECT_FALSE(area1->component<engine::BoxCollider>()->isTrigger) << "a wall while its wave fights";

    // With four of five dead the wave has to stay current; the fifth death alone moves it on.
    for (const char* name : {"A1", "A2", "A3", "A4"}) s.kill(name);
    EXPECT_EQ(s.waves->currentWave, 0);
    s.kill("A5");
    EXPECT_EQ(s.waves->currentWave, 1);
    // The wall turns into a trigger, so the player can walk through it, and the component added to
    // the object opens the next wave on contact.
    EXPECT_TRUE(area1->component<engine::BoxCollider>()->isTrigger);
    EXPECT_NE(area1->component<AreaColliderTrigger>(), nullptr);
    engine::Object* area2 = s.objects().findObject("Area2");
    ASSERT_NE(area2, nullptr) << "the next area is active";
    EXPECT_EQ(camera->CurrentAreaCollider.get(), area2->component<engine::BoxCollider>());
    EXPECT_TRUE(hand->HandActive);
    // Clearing a wave and opening the next are two steps: the counter is already at 1 while B1 is
    // still switched off.
    EXPECT_FALSE(s.inactive("B1")->activeSelf()) << "the next wave waits for the player";

    // The player walks into the cleared area.
    player.transform().setPosition({-7.f, 0.f, 0.f});
    // The contact is found by the running simulation, so moving the player is not enough without
    // some frames after it.
    s.runSeconds(0.3);
    EXPECT_TRUE(s.inactive("B1")->activeSelf());
    EXPECT_FALSE(hand->HandActive);
    EXPECT_EQ(s.objects().findObject("Area1"), nullptr) << "the trigger goes once used";

    s.kill("B1");
    EXPECT_EQ(s.waves->currentWave, 2);
    // Waves and areas do not match one to one: wave 2 has opponents but no area to hold the
    // camera.
    EXPECT_FALSE(camera->CurrentAreaCollider) << "the last wave has no area";
    player.transform().setPosition({-15.f, 0.f, 0.f});
    s.runSeconds(0.3);
    ASSERT_TRUE(s.inactive("C1")->activeSelf());
    s.kill("C1");
    EXPECT_TRUE(s.waves->allWavesCompleted());
    // One second later the level is over and the player's fighter leaves the scene.
    s.runSeconds(0.9);
    // The checks at 0.9 s and 1.1 s enclose the second of delay.
    EXPECT_NE(s.objects().findWithTag("Player"), nullptr);
    s.runSeconds(0.2);
    EXPECT_EQ(s.objects().findWithTag("Player"), nullptr);
}

TEST(EnemyWaves, AKillBoxRemovalNeverCompletesItsWave) {
    WaveScene s;
    s.makePlayer({30.f, 0.f, 0.f});
    s.runSeconds(0.2);
    // Must exist before the fall, so that it catches the message of the kill box.
    engine::LogCapture log;
    // A safe way to ask later whether the object is still there: the reference turns false when it
    // is removed.
    engine::ObjectRef fallen = s.opponent("A3").object().ref();
    fallen->transform().setPosition({0.f, 0.5f, -12.f});
    s.runSeconds(0.1);
    EXPECT_FALSE(fallen);
    EXPECT_TRUE(log.contains("kill"));
    // The box removed A3 without a death, so four deaths leave the wave one short and it stays
    // current.
    for (const char* name : {"A1", "A2", "A4", "A5"}) s.kill(name);
    EXPECT_EQ(s.waves->currentWave, 0);
    EXPECT_FALSE(s.waves->EnemyWaves[0].waveComplete());
}

TEST(EnemyWaves, AKillBoxWithoutRestartsRemovesThePlayerToo) {
    WaveScene s;
    engine::Object& player = s.makePlayer({30.f, 0.f, 0.f});
    s.runFrames(1);
    // The same spot that removed an opponent above. In this scene the box just removes the player;
    // in TestWaveUI it also loads the scene again.
    player.transform().setPosition({0.f, 0.5f, -12.f});
    s.runSeconds(0.1);
    EXPECT_EQ(s.objects().findWithTag("Player"), nullptr);
    EXPECT_EQ(s.scenes().activeSceneName(), "TestWaves");
}

TEST(EnemyWaves, ThePlayersDeathLeavesTheOpponentsHeldIdleAndTheRegistryEmpty) {
    WaveScene s;
    // Near enough for the opponents to be busy with the player before its death is announced.
    s.makePlayer({2.f, 0.f, 0.f});
    s.runSeconds(1.0);
    ASSERT_EQ(EnemyManager::enemyList.size(), 5u);
    // Called directly, so the player's object stays in the scene. The opponents must therefore
    // stop because of the call and not for want of a target.
    EnemyManager::PlayerHasDied();
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    s.runFrames(1);
    // The positions are taken one frame after the call, so that a last movement in that frame does
    // not count as drift.
    std::vector<glm::vec3> held;
    for (const char* name : {"A1", "A2", "A3", "A4", "A5"}) {
        EXPECT_FALSE(s.opponent(name).enableAI);
        held.push_back(s.opponent(name).transform().position());
    }
    s.runSeconds(2.0);
    int i = 0;
    for (const char* name : {"A1", "A2", "A3", "A4", "A5"}) {
        EnemyAI& ai = s.opponent(name);
        EXPECT_EQ(ai.enemyState, UNITSTATE::IDLE) << name;
        EXPECT_TRUE(OpponentWorld::takeTrigger(ai, "Idle")) << name;
        // Both loops go through the names in the same order, which is what makes the index fit.
        const glm::vec3 d = ai.transform().position() - held[static_cast<std::size_t>(i++)];
        EXPECT_NEAR(glm::length(d), 0.f, 0.05f) << name << " " << d.x << " " << d.y << " " << d.z;
    }
}

TEST(EnemyWaves, TheLastWaveClearedPlaysSlowMotionFadesOutAndShowsLevelComplete) {
    OpponentWorld w;
    w.scenes().loadSceneNow("TestWaveUI");
    w.makePlayer({2.f, 0.f, 0.f});
    w.runSeconds(0.2);
    // The screen starts switched off, so it is reached through its active UI root instead of by a
    // search of the world.
    engine::Object* done = nullptr;
    for (engine::Object* root : w.objects().roots())
        if (root->name() == "UI") done = root->findChild("LevelCompleteScreen");
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->activeSelf());
    auto* fader = w.objects().find<UIFader>()->img.get();

    w.objects().findObject("E1")->component<Health_agwrhone>()->SubstractHealth(100);
    // Read with no frame in between: the slow motion has to begin in the call that kills the last
    // opponent.
    EXPECT_FLOAT_EQ(w.time().scale(), 0.2f);
    // Real time is measured because game time runs at changing speeds during the ending.
    const double killedAt = w.time().realTime();
    float alphaBefore = 0.f;
    ASSERT_TRUE(w.runUntil([&] {
        // Stored as long as the player exists, so what remains is the last opacity seen before the
        // fighter left.
        if (w.objects().findWithTag("Player")) alphaBefore = fader->color.a;
        return w.objects().findWithTag("Player") == nullptr;
    }, 8.0));
    const double over = w.time().realTime() - killedAt;
    // 0.5 s of slow motion (real time, 0.1 s of game time at 0.2), then at the settings' 0.9 the
    // other 0.4 s of the effect, the second's wait and the 2 s fade: 0.5 + 3.4 / 0.9 = 4.28 s.
    EXPECT_NEAR(over, 4.28, 0.05);
    EXPECT_GT(alphaBefore, 0.95f) << "faded to black before the fighter goes";
    EXPECT_TRUE(done->activeSelf());
}

TEST(EnemyWaves, APlayerLostInAKillBoxRestartsTheSceneAfterTheFade) {
    OpponentWorld w;
    w.scenes().loadSceneNow("TestWaveUI");
    engine::Object& player = w.makePlayer({2.f, 0.f, 0.f});
    w.runSeconds(0.2);
    // Refers to the opponent of the first load. After the restart it reads false although a new
    // opponent with the same name exists, which tells a reload from a scene that merely went on.
    engine::ObjectRef opponent = w.objects().findObject("E1")->ref();
    player.transform().setPosition({0.f, 0.5f, -12.f});
    w.runSeconds(0.5);
    EXPECT_EQ(w.objects().findWithTag("Player"), nullptr);
    // The restart falls between 0.5 s and 0.9 s after the player was put into the box.
    EXPECT_TRUE(opponent) << "still fading";
    w.runSeconds(0.4);
    EXPECT_FALSE(opponent) << "the scene was loaded again";
    EXPECT_NE(w.objects().findObject("E1"), nullptr);
    EXPECT_EQ(w.scenes().activeSceneName(), "TestWaveUI");
}

TEST(EnemyWaves, TheHandHintFadesInCyclesAndFinishesItsCycleWhenCalledOff) {
    OpponentWorld w;
    engine::Object& canvas = w.objects().createObject("HUD");
    engine::Object& hand = w.objects().createObject("Hand", &canvas);
    // Switched off while it is put together, so the hint starts with its image and curve already
    // set.
    hand.setActive(false);
    auto& image = hand.addComponent<engine::UiImage>();
    auto& hint = hand.addComponent<HandPointer>();
    hint.sprite = &image;
    // Rises from 0 to 1 at the middle of the cycle and falls back to 0 at its end.
    hint.alphaCurve = engine::AnimationCurve({{0.f, 0.f, 2.f, 2.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, -2.f, -2.f}});
    hand.setActive(true);
    EXPECT_FALSE(image.enabled()) << "hidden when created";

    hint.ActivateHandPointer();
    w.runSeconds(0.9);
    EXPECT_FALSE(image.enabled()) << "not before delayBeforeStart";
    // One cycle lasts 1 / speed = 1.25 s; halfway through it the curve is at its top.
    w.runSeconds(0.2 + 0.625);
    EXPECT_TRUE(image.enabled());
    EXPECT_NEAR(image.color.a, 1.f, 0.05f);
    // A whole cycle later the curve is near its top again, so a hint that ran just once would be
    // hidden by now.
    w.runSeconds(1.25);
    EXPECT_TRUE(image.enabled()) << "the next cycle runs";

    hint.DeActivateHandPointer();
    // Called off about halfway, the cycle has some 0.6 s left: the image is still there after 0.5
    // s and gone after 1.3 s. Had another cycle begun, it would still show then.
    w.runSeconds(0.5);
    EXPECT_TRUE(image.enabled()) << "the running cycle completes";
    w.runSeconds(0.8);
    EXPECT_FALSE(image.enabled());
    // Longer than a full cycle, so a restart would have had time to appear.
    w.runSeconds(2.0);
    EXPECT_FALSE(image.enabled());
}
