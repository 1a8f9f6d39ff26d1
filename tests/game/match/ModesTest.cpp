// The modes beside the match: the boardwalk brawl played through (its HUD follows the
// player's health and the running wave, the pause stops the brawl, and each of the two
// endings shows its result screen once) and the training gym's pause.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/flow/ModeFlow.h"
#include "game/opponents/EnemyWaveSystem.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

struct Brawl : MatchWorld {
    Brawl() {
        scenes().loadSceneNow("Waves");
        frames(2);
        waves = objects().find<game::EnemyWaveSystem>();
        flow = objects().find<game::ModeFlow>();
    }
    engine::Object& player() { return *game::PlayerSpawn_sh12::instance->player; }
    // Knocks out every opponent of the running wave.
    void clearWave() {
        auto& wave = waves->EnemyWaves[static_cast<std::size_t>(waves->currentWave)];
        const auto opponents = wave.EnemyList;  // the wave drops them as they fall
        for (const engine::ObjectRef& o : opponents)
            if (o) o->component<game::Health_agwrhone>()->SubstractHealth(1000);
        seconds(1.0);
    }
    // Walks the player through the cleared area's barrier, which opens the next wave.
    void walkOn() {
        const auto& cleared = waves->EnemyWaves[static_cast<std::size_t>(waves->currentWave - 1)];
        const glm::vec3 gate = cleared.AreaCollider->object().transform().position();
        auto* body = player().component<engine::RigidBody>();
        body->movePosition({gate.x, 0.f, 0.f});
        seconds(0.5);
    }
    std::string waveText() { return object("WaveLabel")->component<engine::UiText>()->text; }

    game::EnemyWaveSystem* waves = nullptr;
    game::ModeFlow* flow = nullptr;
};

TEST(WavesMode, TheLastWaveClearedShowsTheSuccessScreenOnce) {
    Brawl b;
    ASSERT_NE(b.waves, nullptr);
    ASSERT_NE(b.flow, nullptr);
    EXPECT_TRUE(b.shown("HUD"));
    EXPECT_EQ(b.waveText(), "WAVE 1 / 3");
    engine::LogCapture log;
    for (int wave = 1; wave <= 3; ++wave) {
        ASSERT_EQ(b.waves->currentWave, wave - 1);
        b.clearWave();
        EXPECT_FALSE(b.shown("BrawlCleared")) << "not before the last wave";
        if (wave < 3) {
            b.walkOn();
            EXPECT_EQ(b.waveText(), "WAVE " + std::to_string(wave + 1) + " / 3");
        }
    }
    ASSERT_TRUE(b.until([&] { return b.shown("BrawlCleared"); }, 8.0));
    EXPECT_FALSE(b.shown("HUD"));
    b.seconds(4.0);
    EXPECT_TRUE(b.shown("BrawlCleared")) << "the result stays; the brawl does not start again by itself";
    EXPECT_FALSE(b.shown("BrawlLost"));
    EXPECT_EQ(b.scenes().activeSceneName(), "Waves");
    b.play("+1 click 100 on HomeButton\n");
    b.frames(4);
    EXPECT_EQ(b.scenes().activeSceneName(), "Main_Menu_myown");
}

TEST(WavesMode, ThePlayersKnockOutShowsTheFailureScreenOnce) {
    Brawl b;
    auto* health = b.player().component<game::Health_agwrhone>();
    health->SubstractHealth(health->CurrentHp / 2);
    b.frame();
    EXPECT_NEAR(b.object("Slider")->component<engine::UiSlider>()->value, health->percentage(), 1e-4)
        << "the HUD's bar follows the player's health";
    health->SubstractHealth(1000);
    b.seconds(1.0);
    EXPECT_FALSE(b.shown("BrawlLost")) << "the knock-out is seen first, in slow motion";
    ASSERT_TRUE(b.until([&] { return b.shown("BrawlLost"); }, 5.0));
    EXPECT_EQ(b.scenes().activeSceneName(), "Waves") << "no silent restart";
    // More blows at zero hit points change nothing.
    health->SubstractHealth(1000);
    b.seconds(3.0);
    EXPECT_TRUE(b.shown("BrawlLost"));
    EXPECT_FALSE(b.shown("BrawlCleared"));
    b.play("+1 click 100 on RestartButton\n");
    ASSERT_TRUE(b.until([&] { return !b.shown("BrawlLost"); }, 2.0)) << "AGAIN starts the brawl anew";
    b.frames(2);
    EXPECT_EQ(b.scenes().activeSceneName(), "Waves");
    EXPECT_EQ(b.objects().findAll<game::ModeFlow>().size(), 1u) << "one interface, not the old one kept as well";
    EXPECT_TRUE(b.shown("HUD"));
}

// Pause stops time, resume brings it back, and home from the pause leaves the mode without
// its interface: the same in both modes.
void expectPauseResumeAndHome(MatchWorld& m, const std::string& scene) {
    m.scenes().loadSceneNow(scene);
    m.seconds(1.5);  // the fade from black
    EXPECT_TRUE(m.shown("Joystick")) << scene << ": the controls are up from the start";
    m.play("+1 click 100 on PauseButton\n");
    m.frames(3);
    ASSERT_TRUE(m.shown("PausePanel")) << scene;
    EXPECT_EQ(m.time().scale(), 0.f) << scene;
    m.play("+1 click 100 on ResumeButton\n");
    m.frames(3);
    EXPECT_FALSE(m.shown("PausePanel")) << scene;
    EXPECT_EQ(m.time().scale(), 1.f) << scene;
    m.play("+1 click 100 on PauseButton\n");
    m.frames(3);
    m.play("+1 click 100 on HomeButton\n");
    m.frames(4);
    EXPECT_EQ(m.scenes().activeSceneName(), "Main_Menu_myown") << scene;
    EXPECT_EQ(m.objects().find<game::ModeFlow>(), nullptr) << scene << ": the mode's interface stays behind";
}

TEST(WavesMode, PauseStopsTheBrawlAndResumeGoesOn) {
    MatchWorld m;
    expectPauseResumeAndHome(m, "Waves");
}

TEST(TrainingMode, PausesAndGoesHome) {
    MatchWorld m;
    expectPauseResumeAndHome(m, "Training");
}

}  // namespace
}  // namespace match_test
