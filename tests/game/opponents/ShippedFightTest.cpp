// The shipped scenes with their opponents: in the fight scene the level's opponent is held for
// five seconds, then fights the player's fighter through its animations (blows that land, a
// gun that fires); in the wave scene the waves open one after the other.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerMovement.h"
#include "game/core/PrefKeys.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/EnemyWaveSystem.h"
#include "game/opponents/HandPointer.h"
#include "game/opponents/Opponents_EG12.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;

namespace {

class ShippedFight : public game_test::GameWorld {
public:
    explicit ShippedFight(int level, const char* scene = "Game_myown")
        : GameWorld(game_test::GameWorldBuilder()
                        .seed(5)
                        .onlyTypes(test::registerTestTypes)
                        .preferences()
                        .screen()
                        .input()
                        .physics(game_test::GameWorldBuilder::Collisions::FromAssets)
                        .animation()
                        .ui()) {
        prefs->setInt(prefkeys::LevelNumber, level);
        scenes().loadSceneNow(scene);
        frames(5);
        // The mission dialog holds the fight until its button is pressed.
        if (objects().findObject("StartButton")) {
            play("+1 click 100 on StartButton\n");
            frames(3);
        }
    }

    // The player's fighter stands just in front of the opponent, as a player who closes in.
    void stayBeside(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            if (EnemyAI* ai = opponent(); ai && player())
                player()->transform().setPosition(ai->transform().position() + glm::vec3(1.f, 0.f, 0.f));
            frame(1.0 / 60);
        }
    }
    engine::Object* player() const { return objects().findWithTag("Player"); }
    EnemyAI* opponent() const { return Opponents_EG12::Opponent ? Opponents_EG12::Opponent->component<EnemyAI>() : nullptr; }
    int hp(engine::Object* o) const { return o->component<Health_agwrhone>()->CurrentHp; }
};

}  // namespace

TEST(ShippedFight, TheLevelsOpponentIsHeldThenFightsAndLandsBlows) {
    ShippedFight f(0);
    ASSERT_NE(f.opponent(), nullptr);
    ASSERT_NE(f.player(), nullptr);
    EXPECT_EQ(f.opponent()->object().name().rfind("LevelOpponent_0", 0), 0u) << f.opponent()->object().name();
    EXPECT_EQ(f.objects().findAll<EnemyAI>().size(), 1u) << "one opponent per match";
    EXPECT_FALSE(f.opponent()->enabled());
    EXPECT_FALSE(f.player()->component<PlayerMovement>()->enabled());
    const int playerHp = f.hp(f.player());

    // Released after five seconds of game time, it closes in and its blows land.
    f.seconds(5.5);
    EXPECT_TRUE(f.opponent()->enabled());
    f.stayBeside(10.0);
    EXPECT_LT(f.hp(f.player()), playerHp) << "the opponent's attacks reached the player";
}

TEST(ShippedFight, AGunmanFiresItsGunWithTheScenesSound) {
    ShippedFight f(3);  // the level whose opponent carries a gun
    ASSERT_NE(f.opponent(), nullptr);
    ASSERT_TRUE(std::any_of(f.opponent()->AttackList.begin(), f.opponent()->AttackList.end(),
                            [](const DamageObject& a) { return a.animTrigger == "FireGun"; }));
    engine::LogCapture log;
    f.seconds(5.5);
    f.stayBeside(25.0);
    EXPECT_TRUE(log.contains("fire"));
    EXPECT_TRUE(log.contains("gunhereFireGun"));
    EXPECT_TRUE(log.containsPart("enemyLevelOpponent_3")) << "the clip spawned the bullet";
}

TEST(ShippedWaves, TwoAttackAtATimeAndEachClearedBarrierOpensTheNextWave) {
    ShippedFight f(0, "Waves");
    auto* waves = f.objects().find<EnemyWaveSystem>();
    auto* camera = f.objects().find<CameraFollow>();
    auto* hint = f.objects().find<HandPointer>();
    ASSERT_TRUE(waves && camera && hint);
    engine::Object* player = f.player();
    ASSERT_NE(player, nullptr);
    // The player is not to be pushed into the harbour while the test stands in for its fists.
    player->component<Health_agwrhone>()->invulnerable = true;
    const auto hold = [&](glm::vec3 at, double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            player->transform().setPosition(at);
            f.frames(1);
        }
    };
    const auto engaging = [] {
        int n = 0;
        for (const auto& e : EnemyManager::activeEnemies)
            if (e && e->component<EnemyAI>()->enemyTactic == ENEMYTACTIC::ENGAGE) ++n;
        return n;
    };
    const auto knockOutWave = [&](int index) {
        for (const auto& e : std::vector<engine::ObjectRef>(waves->EnemyWaves[static_cast<std::size_t>(index)].EnemyList))
            if (e) e->component<Health_agwrhone>()->SubstractHealth(1000);
    };
    const float barriers[] = {-8.f, -22.f, -38.f};

    hold({3.f, 0.f, 0.f}, 0.5);
    EXPECT_EQ(EnemyManager::enemyList.size(), 3u) << "only the first wave is in play";
    EXPECT_EQ(engaging(), 2);
    for (int wave = 0; wave < 2; ++wave) {
        ASSERT_TRUE(camera->CurrentAreaCollider);
        EXPECT_FLOAT_EQ(camera->CurrentAreaCollider->object().transform().position().x, barriers[wave]);
        knockOutWave(wave);
        EXPECT_EQ(waves->currentWave, wave + 1);
        EXPECT_TRUE(hint->HandActive) << "the arrow asks the player to walk on";
        // Through the opened barrier into the next area.
        hold({barriers[wave] - 0.5f, 0.f, 0.f}, 0.5);
        EXPECT_FALSE(hint->HandActive);
        EXPECT_EQ(EnemyManager::enemyList.size(), wave == 0 ? 4u : 5u);
        EXPECT_EQ(engaging(), 2);
    }
    engine::ObjectRef lastPlayer = player->ref();
    knockOutWave(2);
    EXPECT_FLOAT_EQ(f.time().scale(), 0.2f) << "slow motion on the last knock-out";
    // Then, after the knock-out's slow motion and the fade, the result screen, and no silent
    // start of a new brawl.
    f.seconds(7.0);
    EXPECT_FALSE(lastPlayer);
    EXPECT_EQ(f.player(), nullptr);
    EXPECT_EQ(f.objects().find<EnemyWaveSystem>()->currentWave, 3);
    engine::Object* cleared = f.objects().findObject("BrawlCleared");
    EXPECT_TRUE(cleared && cleared->activeInHierarchy());
}
