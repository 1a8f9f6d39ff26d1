// The fight scene's bootstrap and the player spawn point.
#include <gtest/gtest.h>

#include "engine/core/DataAsset.h"
#include "engine/core/Describe.h"
#include "game/core/CoreTypes.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/LevelInit_SH12.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "tests/support/GameWorld.h"

using namespace engine;
using game::GlobalPlayerData;
using game::LevelInit_SH12;
using game::PlayerSpawn_sh12;

namespace {
// Stand-ins for the managers, registered under the class names the bootstrap looks for.
struct FakeAudioPlayer : Component {
    std::vector<std::string> played;
    // Appends instead of overwriting, so a test that compares the whole list also catches a second
    // or an unexpected call.
    void playMusic(std::string name) { played.push_back(name); }
    static void describe(Describe<FakeAudioPlayer>& d) { d.method("playMusic", &FakeAudioPlayer::playMusic); }
};
struct FakeInput : Component {};
struct FakeScreens : Component {
    // Kept in call order, so a test can check which screens were asked for and how often.
    std::vector<std::string> shown;
    void ShowMenu(std::string name) { shown.push_back(name); }
    static void describe(Describe<FakeScreens>& d) { d.method("ShowMenu", &FakeScreens::ShowMenu); }
};
struct FakeCamera : Component {
    ObjectRef target;
    static void describe(Describe<FakeCamera>& d) { d.field("target", &FakeCamera::target); }
};

const std::string kAssets = std::string(KA_TEST_FIXTURES) + "/game/assets";

// The fighting core's types, with the stand-ins above in place of the managers'.
void registerBootstrapTypes() {
    game::registerCoreTypes();
    auto& types = TypeRegistry::global();
    types.add<FakeAudioPlayer>("AudioPlayer");
    types.add<FakeInput>("InputManager");
    types.add<FakeScreens>("UIManager_agwrhone");
    types.add<FakeCamera>("CameraFollow");
}

struct BootstrapTest : ::testing::Test {
    // Builds the bootstrap with its fields set before it is created, as a scene file would.
    LevelInit_SH12& bootstrap(const std::function<void(LevelInit_SH12&)>& configure) {
        // The object is inactive while the component is added and configured, and activating it
        // runs the bootstrap's start-up code. Adding the component to an active object would run
        // that code with the default fields, before configure had its turn. The tests check
        // results straight after this call, without running a frame.
        Object& o = game.objects().createObject("LevelInit");
        o.setActive(false);
        auto& init = o.addComponent<LevelInit_SH12>();
        configure(init);
        o.setActive(true);
        return init;
    }
    // The seconds here are those of the frames, before the time scale: at scale 0.5, 1.5 s move
    // game time by 0.75 s.
    void runSeconds(double s) { game.seconds(s); }

    // Member of the fixture, so each test gets a new world with these assets and types.
    game_test::GameWorld game{game_test::GameWorldBuilder().assets(kAssets).onlyTypes(registerBootstrapTypes)};
};
}  // namespace

TEST_F(BootstrapTest, AppliesSettingsCreatesManagersAndStartsMusicOnScaledTime) {
    auto& init = bootstrap([](LevelInit_SH12& i) {
        i.createAudioPlayer = i.createInputManager = i.createUI = i.createGameCamera = true;
    });
    // Both values are in force as soon as bootstrap() returns, before a frame has run. The half
    // speed matters for the music timing further down.
    EXPECT_FLOAT_EQ(game.time().scale(), 0.5f);
    EXPECT_EQ(game.time().targetFrameRate(), 30);
    ASSERT_TRUE(init.settings);
    // Exactly one of each is expected: none would mean a flag was ignored, two that a manager was
    // created twice.
    EXPECT_EQ(game.objects().findAll<FakeAudioPlayer>().size(), 1u);
    EXPECT_EQ(game.objects().findAll<FakeInput>().size(), 1u);
    EXPECT_EQ(game.objects().findAll<FakeScreens>().size(), 1u);
    EXPECT_EQ(game.objects().findAll<FakeCamera>().size(), 1u);
    // The reference is dereferenced on the next line, so the test has to stop here if it is empty.
    ASSERT_TRUE(init.audioplayer);
    auto* player = init.audioplayer->component<FakeAudioPlayer>();
    runSeconds(1.5);  // 0.75 s of game time at half speed
    EXPECT_TRUE(player->played.empty());
    // The total is now 2.1 s of frames, or 1.05 s of game time. The delay thus lies between 0.75
    // and 1.05 s of game time; counted in unscaled time, it would have run out before the check at
    // 1.5 s.
    runSeconds(0.6);
    EXPECT_EQ(player->played, (std::vector<std::string>{"Music"}));
}

TEST_F(BootstrapTest, ManagersAlreadyPresentAreNotCreatedTwiceAndGetNoMusic) {
    // Both managers have to exist before the bootstrap is activated, since that is when it looks
    // for them.
    auto& existing = game.objects().createObject("ExistingAudio").addComponent<FakeAudioPlayer>();
    game.objects().createObject("ExistingScreens").addComponent<FakeScreens>();
    auto& init = bootstrap([](LevelInit_SH12& i) { i.createAudioPlayer = i.createUI = true; });
    EXPECT_EQ(game.objects().findAll<FakeAudioPlayer>().size(), 1u);
    EXPECT_EQ(game.objects().findAll<FakeScreens>().size(), 1u);
    // The reference stands for a player the bootstrap created itself, so it stays empty although
    // one exists in the scene.
    EXPECT_FALSE(init.audioplayer);
    // At half speed this is 1.5 s of game time, well past the point at which the first test has
    // heard its music.
    runSeconds(3);
    EXPECT_TRUE(existing.played.empty()) << "the bootstrap only plays music on a player it created";
}

TEST_F(BootstrapTest, NoMusicScheduledWithoutTheAudioPlayerFlag) {
    // playMusic alone is not enough: with createAudioPlayer left unset, no delayed call may be
    // queued. The queue is checked directly, so no time has to pass.
    auto& init = bootstrap([](LevelInit_SH12& i) { i.playMusic = true; });
    EXPECT_FALSE(init.isCallPending("PlayMusic"));
    EXPECT_TRUE(game.objects().findAll<FakeAudioPlayer>().empty());
}

TEST_F(BootstrapTest, ShowsTheStartScreenThroughTheScreenManager) {
    // Capturing has to begin before the bootstrap, which writes its message while it is being
    // activated.
    LogCapture log;
    bootstrap([](LevelInit_SH12& i) {
        i.createUI = true;
        i.showMenuAtStart = "TouchScreenControls";
    });
    auto screens = game.objects().findAll<FakeScreens>();
    // Stops the test before screens[0] is read from an empty list.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->shown, (std::vector<std::string>{"TouchScreenControls"}));
    EXPECT_TRUE(log.contains("levelini"));
}

TEST_F(BootstrapTest, MissingOrMistypedSettingsLeaveTimeAlone) {
    // A second game.world(), of assets without settings, beside the fixture's.
    game_test::GameWorld bare(game_test::GameWorldBuilder()
                                  .assets(std::string(KA_TEST_FIXTURES) + "/core/assets")
                                  .onlyTypes(registerBootstrapTypes)
                                  .keepRunState());
    // A value that differs from the 0.5 the fixture's settings give, so a bootstrap that touched
    // the scale would be noticed.
    bare.time().setScale(0.25f);
    Object& o = bare.objects().createObject("LevelInit");
    // No fields need setting here, so the component goes straight onto an active object and starts
    // at once.
    auto& init = o.addComponent<LevelInit_SH12>();
    EXPECT_FALSE(init.settings);
    EXPECT_FLOAT_EQ(bare.time().scale(), 0.25f);
    LogCapture log;
    // This asks the fixture's world, not the bare one: its assets hold an entry of that name but
    // of another type. The lookup has to come back empty and name the type it found.
    EXPECT_FALSE(game.resources().findData<game::GameSettings>("NotSettings"));
    EXPECT_TRUE(log.containsPart("is of type 'SomethingElse'"));
}

TEST_F(BootstrapTest, ChoiceBeatsDefaultTemplate) {
    // The choice is class-wide state, not a field of the spawn point, and must be in place before
    // the spawn point is activated.
    GlobalPlayerData::Player1Prefab.asset = game.resources().findTemplate("FighterB");
    LogCapture log;
    Object& spawnObject = game.objects().createObject("PlayerSpawnPoint");
    spawnObject.setActive(false);
    // Away from the origin, so the position check below shows that the fighter was placed at the
    // spawn point.
    spawnObject.transform().setPosition({3, 0, 1});
    auto& spawn = spawnObject.addComponent<PlayerSpawn_sh12>();
    // A default is assigned as well, so FighterB can appear only if the choice takes precedence.
    spawn.defaultPlayerPrefab.asset = game.resources().findTemplate("FighterA");
    spawnObject.setActive(true);
    ASSERT_TRUE(spawn.player);
    EXPECT_EQ(spawn.player->name(), "FighterB(Clone)");
    EXPECT_EQ(spawn.player->transform().position(), glm::vec3(3, 0, 1));
    EXPECT_EQ(PlayerSpawn_sh12::instance.get(), &spawn);
    // Compares the complete log, so the order of the two lines counts and an additional message
    // fails the test.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"SelectionPlayer: FighterB(Clone)", "load player here"}));
}

TEST_F(BootstrapTest, DefaultTemplateKeepsItsRotationAndNoneLogs) {
    Object& a = game.objects().createObject("PlayerSpawnPoint");
    a.setActive(false);
    auto& spawn = a.addComponent<PlayerSpawn_sh12>();
    spawn.defaultPlayerPrefab.asset = game.resources().findTemplate("FighterA");
    a.setActive(true);
    ASSERT_TRUE(spawn.player);
    // The spawn point is not turned, so facing along -x has to come from the template's own
    // rotation.
    EXPECT_NEAR(spawn.player->transform().forward().x, -1.f, 1e-5f);

    LogCapture log;
    // Added to an active object, the component starts immediately and finds neither a choice nor a
    // default. The capture above therefore has to exist already.
    auto& empty = game.objects().createObject("Other").addComponent<PlayerSpawn_sh12>();
    EXPECT_FALSE(empty.player);
    EXPECT_TRUE(log.contains("Please assign a default player prefab in the  playerSpawnPoint"));
}

TEST_F(BootstrapTest, SwapLeavesOldFighterDeactivatedWhereTheNewOneStands) {
    auto& camera = game.objects().createObject("GameCamera").addComponent<FakeCamera>();
    Object& marker = game.objects().createObject("marker");
    Object& spawnObject = game.objects().createObject("PlayerSpawnPoint");
    spawnObject.setActive(false);
    auto& spawn = spawnObject.addComponent<PlayerSpawn_sh12>();
    spawn.defaultPlayerPrefab.asset = game.resources().findTemplate("FighterA");
    spawn.plyrPosition = marker.ref();
    spawnObject.setActive(true);
    // A copy of the reference, because spawn.player points to the new fighter after the swap.
    ObjectRef old = spawn.player;
    // Moved away from the spawn point, so the check below can tell the old fighter's place from
    // the original spawn position.
    old->transform().setPosition({-2, 0, 0.5f});

    TemplateRef next;
    next.asset = game.resources().findTemplate("FighterB");
    spawn.loadNewPlayer(next);
    // The old fighter must still exist: the swap switches it off and does not destroy it.
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->activeSelf());
    EXPECT_EQ(spawn.player->name(), "FighterB(Clone)");
    EXPECT_EQ(spawn.player->transform().position(), glm::vec3(-2, 0, 0.5f));
    // The camera has to follow the replacement, or it would stay on the deactivated fighter.
    EXPECT_EQ(camera.target.get(), spawn.player.get());
}
