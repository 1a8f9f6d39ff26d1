// The one-on-one match: the level's opponent from "level_number", and both fighters held for
// the first five seconds.
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PlayerMovement.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/core/PrefKeys.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/opponents/PlayersFight_EG12.h"
#include "tests/game/opponents/OpponentTestKit.h"

using namespace game;
using game::test::OpponentWorld;

namespace {

// The opponent spawn point of a fight scene, its fields set as the scene sets them.
Opponents_EG12& spawnPoint(OpponentWorld& w, glm::vec3 at) {
    engine::Object& o = w.objects().createObject("EnemySpawn");
    // The object stays inactive until its position and Enemies are set. The tests read Opponent as
    // soon as this function returns, without running a frame, so the list has to be complete
    // before the activation below.
    o.setActive(false);
    o.transform().setPosition(at);
    auto& spawn = o.addComponent<Opponents_EG12>();
    // Indices 0 to 3 share one template and only index 4 differs, so the name of the created
    // opponent shows which end of the list was used.
    for (const char* name : {"TestOpponent", "TestOpponent", "TestOpponent", "TestOpponent", "Boss"})
        spawn.Enemies.push_back({w.resources().findTemplate(name)});
    o.setActive(true);
    return spawn;
}

}  // namespace

TEST(MatchSetup, CreatesTheOpponentOfTheStoredLevelAtTheSpawnPoint) {
    struct Case {
        int level;  // -1: nothing stored
        const char* expected;
        bool warned;
    };
    // The list has five entries, so level 4 is the last with its own. Level 7 falls back to "Boss"
    // with a warning, yet index still reads 7. With nothing stored, index is 0.
    const Case cases[] = {{-1, "TestOpponent", false}, {0, "TestOpponent", false}, {4, "Boss", false}, {7, "Boss", true}};
    for (const Case& c : cases) {
        OpponentWorld w(OpponentWorld::setup().preferences());
        if (c.level >= 0) w.prefs->setInt(prefkeys::LevelNumber, c.level);
        engine::LogCapture log;
        Opponents_EG12& spawn = spawnPoint(w, {-3.f, 0.f, 0.5f});
        ASSERT_TRUE(Opponents_EG12::Opponent) << c.level;
        EXPECT_EQ(spawn.index, std::max(c.level, 0));
        // Searching with rfind from position 0 can match only at the start, so this is a prefix
        // test and the object's name may carry a suffix.
        EXPECT_EQ(Opponents_EG12::Opponent->name().rfind(c.expected, 0), 0u) << Opponents_EG12::Opponent->name();
        EXPECT_EQ(Opponents_EG12::Opponent->transform().position(), glm::vec3(-3.f, 0.f, 0.5f));
        EXPECT_TRUE(log.contains("Enemy Num" + std::to_string(std::max(c.level, 0))));
        EXPECT_EQ(log.containsPart("has no opponent of its own"), c.warned);
    }
}

TEST(MatchSetup, BothFightersAreHeldForFiveSecondsThenReleased) {
    OpponentWorld w(OpponentWorld::setup().preferences());
    engine::Object& player = w.makePlayer({-2.f, 0.f, 0.f});
    player.setActive(false);
    auto& movement = player.addComponent<PlayerMovement>();
    player.setActive(true);
    engine::Object& spawnObject = w.objects().createObject("PlayerSpawnPoint");
    auto& playerSpawn = spawnObject.addComponent<PlayerSpawn_sh12>();
    playerSpawn.player = player.ref();
    PlayerSpawn_sh12::instance = &playerSpawn;

    spawnPoint(w, {-0.9f, 0.f, 0.f});  // within attack range of the player
    w.objects().createObject("Fight").addComponent<PlayersFight_EG12>();
    auto* ai = Opponents_EG12::Opponent->component<EnemyAI>();
    // Taken before the first frame, so that any turn during the hold shows up in the comparison
    // below.
    const glm::quat facing = ai->transform().rotation();

    // The two runs bracket the release: 4.9 s is still inside the hold, and 4.9 + 0.2 = 5.1 s is
    // just past it.
    w.runSeconds(4.9);
    EXPECT_FALSE(movement.enabled());
    EXPECT_FALSE(ai->enabled());
    EXPECT_EQ(ai->enemyState, UNITSTATE::IDLE);
    EXPECT_FLOAT_EQ(ai->lastAttackTime, 0.f) << "no attack while held";
    EXPECT_NEAR(ai->transform().position().x, -0.9f, 1e-3f);
    EXPECT_EQ(ai->transform().rotation(), facing) << "not even a turn";

    w.runSeconds(0.2);
    EXPECT_TRUE(movement.enabled());
    EXPECT_TRUE(ai->enabled());
    EXPECT_TRUE(w.runUntil([&] { return ai->enemyState == UNITSTATE::ATTACK; }, 1.0)) << "released, it fights";
    // The static outlives w, which owns playerSpawn, so it is cleared before the world goes;
    // otherwise a later test could find it pointing at a destroyed component.
    PlayerSpawn_sh12::instance = nullptr;
}
