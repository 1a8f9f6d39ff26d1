// Fighters as data: the shipped folders, the refusals of bad files, and a fighter dropped in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <memory>

#include "apps/knockout/Runtime.h"
#include "tests/support/AppRun.h"
#include "engine/core/Log.h"
#include "game/core/FighterCatalog.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/shell/CharSelection_myown.h"
#include "game/core/PlayerMovement.h"
#include "tests/game/fighters/FighterAssets.h"
#include "tests/support/GameWorld.h"

namespace fighters_test {
namespace {

using engine::Json;

// Checks the fighter catalogue from its files through to spawned objects. Each test builds a
// headless world or a full app run, on the shipped assets or on a private copy, and reads the
// catalogue through that run's resources. Changes to a copy are written before the world or app is
// built on it. The refusal tests alter one thing at a time and expect exactly one error, so a
// failure points at a single rule. The drop-in tests follow a new fighter from its file through
// the selection screen into the ring.
std::vector<std::string> ids(const std::vector<const game::FighterEntry*>& list) {
    std::vector<std::string> out;
    for (const auto* f : list) out.push_back(f->id);
    return out;
}

TEST(FighterCatalog, ShippedFoldersMakeBothRostersInTheirOrder) {
    game_test::GameWorld game;
    const auto& catalog = game::FighterCatalog::of(game.resources());
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(catalog.errors().empty()) << catalog.errors().front();
    EXPECT_EQ(ids(catalog.roster("Superheros")),
              (std::vector<std::string>{"SuperheroCrimson", "SuperheroVolt", "SuperheroShade", "SuperheroTempest"}));
    EXPECT_EQ(ids(catalog.roster("Robot")), (std::vector<std::string>{"RobotTitan", "RobotSpark", "RobotIronclad"}));
    // The file's numbers reach the components, and the hand bone path names this fighter.
    engine::Object* volt = game.objects().instantiate("SuperheroVolt", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    ASSERT_NE(volt, nullptr);
    auto* movement = volt->component<game::PlayerMovement>();
    ASSERT_NE(movement, nullptr);
    EXPECT_FLOAT_EQ(movement->walkSpeed, 3.8f);
    EXPECT_EQ(volt->component<game::Health_agwrhone>()->MaxHp, 18);
    auto* combat = volt->component<game::PlayerCombat>();
    // Stops the test here if the combo is shorter, since the next line reads its second entry.
    ASSERT_EQ(combat->KickCombo.size(), 2u);
    EXPECT_EQ(combat->KickCombo[1].damage, 4);
}

// Parses the shipped file anew on each call, so a caller may change its result without touching
// another row's.
Json crimson() { return Json::parse(FighterAssets::shipped("Crimson/fighter.json")); }

// One way to spoil a file. The text is written to the folder as its fighter.json, and field is
// searched for as a substring of the error, so a row may give just the start of the message or,
// for text that does not parse, only the path.
struct BadFile {
    const char* what;
    std::string folder;
    std::string text;
    std::string field;  // as named in the message
};

std::vector<BadFile> badFiles() {
    // Returns the text of Crimson's file with one change made, so that every other field stays as
    // shipped and the change is the sole reason for a refusal.
    auto changed = [](const std::function<void(Json&)>& change) {
        Json j = crimson();
        // Renamed before the change: with Crimson's own id the copy would also be a duplicate,
        // which is a different refusal with a row of its own.
        j["id"] = "Intruder";
        change(j);
        return j.dump();
    };
    // Indexes in the expected paths count from zero, so kick[1] is the second kick. The misspelt
    // row adds a key and removes none, so it tests the refusal of extra keys. The duplicate row
    // keeps Crimson's text unchanged in a second folder, and the message must name the folder that
    // already holds the id.
    return {
        {"missing field", "Intruder", changed([](Json& j) { j.erase("health"); }), "field 'health': missing"},
        {"wrong type", "Intruder", changed([](Json& j) { j["walkSpeed"] = "fast"; }), "field 'walkSpeed': expected a number"},
        {"unknown roster", "Intruder", changed([](Json& j) { j["roster"] = "Aliens"; }), "field 'roster': no roster named \"Aliens\""},
        {"unknown sound", "Intruder", changed([](Json& j) { j["attacks"]["kick"][1]["hitSFX"] = "Boing"; }),
         "field 'attacks.kick[1].hitSFX': no sound named \"Boing\""},
        {"unknown bone", "Intruder", changed([](Json& j) { j["parts"][0]["bone"] = "Tail"; }), "field 'parts[0].bone'"},
        {"misspelt field", "Intruder", changed([](Json& j) { j["attacks"]["punch"][0]["dammage"] = 3; }),
         "field 'attacks.punch[0].dammage': not a field of this record"},
        {"duplicate id", "ZCopy", crimson().dump(), "field 'id': \"SuperheroCrimson\" is already the id of fighters/Crimson"},
        {"not JSON", "Intruder", "{ \"id\": \"Intruder\", ", "fighters/Intruder/fighter.json"},
    };
}

TEST(FighterCatalog, ABadFileIsOneErrorNamingFileAndFieldAndTheRestStayPlayable) {
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.what);
        FighterAssets assets;
        assets.write(bad.folder, bad.text);
        // Starts capturing before the world is built, so that refusals logged while it loads are
        // caught as well.
        engine::LogCapture log;
        game_test::GameWorld game(game_test::GameWorldBuilder().assets(assets.root()));
        const auto& catalog = game::FighterCatalog::of(game.resources());
        // A failure here leaves the whole test, not just this row, because front() below needs an
        // entry.
        ASSERT_EQ(catalog.errors().size(), 1u);
        const std::string& error = catalog.errors().front();
        EXPECT_NE(error.find("fighters/" + bad.folder + "/fighter.json"), std::string::npos) << error;
        EXPECT_NE(error.find(bad.field), std::string::npos) << error;
        EXPECT_TRUE(log.contains(error)) << "the refusal is not logged";
        // The four heroes and three robots that ship. In the duplicate row this also shows that
        // the original Crimson is kept and only the copy is dropped.
        EXPECT_EQ(catalog.fighters().size(), 7u);
        EXPECT_EQ(catalog.find("Intruder"), nullptr);
        EXPECT_NE(game.objects().instantiate("RobotSpark", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f)), nullptr);
    }
}


// The level list: an opponent naming a fighter that is not there is refused alone, and its
// settings reach the opponent's AI.
TEST(LevelList, AnEntryNamingNoFighterIsOneErrorAndTheOtherLevelsStay) {
    FighterAssets assets;
    // The last argument makes the parser skip comments in the file, and the one before it keeps
    // parse errors as exceptions. The copy written back by dump() has no comments.
    Json levels = Json::parse(FighterAssets::shipped("levels.json"), nullptr, true, true);
    // Two neighbouring entries are changed, one broken and one valid, to show that the refusal of
    // the first does not spill over to the second.
    levels["levels"][2]["fighter"] = "Nobody";
    levels["levels"][3]["damageScale"] = 2.0;
    assets.writeLevels(levels.dump());
    game_test::GameWorld game(game_test::GameWorldBuilder().assets(assets.root()));
    const auto& catalog = game::FighterCatalog::of(game.resources());
    ASSERT_EQ(catalog.errors().size(), 1u);
    EXPECT_NE(catalog.errors().front().find("fighters/levels.json: field 'levels[2].fighter'"), std::string::npos)
        << catalog.errors().front();
    EXPECT_EQ(catalog.levels(), 9);
    EXPECT_EQ(game.resources().findTemplate("LevelOpponent_2"), nullptr);
    // Opponents are numbered by their place in the list, and a refused entry leaves a gap:
    // levels[3] is still LevelOpponent_3 though LevelOpponent_2 does not exist.
    engine::Object* four = game.objects().instantiate("LevelOpponent_3", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    ASSERT_NE(four, nullptr);
    auto* ai = four->component<game::EnemyAI>();
    ASSERT_NE(ai, nullptr);
    // Expected values come from the parsed list instead of being typed in, so retuning a level
    // does not break the test.
    EXPECT_EQ(ai->enemyName, levels["levels"][3]["name"].get<std::string>());
    EXPECT_FLOAT_EQ(ai->defendChance, levels["levels"][3]["defendChance"].get<float>());
    // The scale of 2.0 set above multiplies the file's damage: an attack listed with 3 would
    // arrive as 6.
    EXPECT_EQ(ai->AttackList.front().damage, 2 * levels["levels"][3]["attacks"][0]["damage"].get<int>());
}

// A fighter dropped into a copy of the assets: a card and a stand in its team, picked with a
// tap, spawned in the fight and landing blows; taken out again, it is nowhere.
class DroppedInFighter : public ::testing::Test {
protected:
    // Spark's file under a new id and name. Whatever is not overwritten stays Spark's, including
    // the portrait, which is why the pick is later expected to show ui_portrait_spark. The punch
    // damage of 7 is a mark to recognise in the ring.
    static std::string rookie() {
        Json j = Json::parse(FighterAssets::shipped("Spark/fighter.json"));
        j["id"] = "RobotRookie";
        j["name"] = "Rookie";
        j["order"] = 9;
        j["colours"]["body"] = "#d04a20";
        j["attacks"]["punch"][0]["damage"] = 7;
        return j.dump(2);
    }

    // The app on the asset copy, its first frame still to run.
    std::unique_ptr<game_test::AppRun> start(const std::string& scene) {
        knockout::RunOptions options = game_test::AppRun::headless(scene);
        // Both folders are the fixture's own, so the run reads the changed copy and not the
        // shipped assets.
        options.assetDir = assets.root().string();
        options.dataDir = assets.dataDir().string();
        return std::make_unique<game_test::AppRun>(game_test::AppRun::Setup{.options = options, .firstFrame = false});
    }

    // Each test gets a new fixture and with it a new copy. As a member it also outlives the run, a
    // local of the test body that still uses these folders.
    FighterAssets assets;
};

TEST_F(DroppedInFighter, AppearsInItsTeamIsPickedSpawnsAndFights) {
    assets.write("Rookie", rookie());
    auto run = start("CharacterSelection_myown");
    run->frames(200);  // past the opening ad panel
    run->play("+1 click 1 on RobotCard\n");
    run->frames(30);
    // The card is called after Rookie, not after the id RobotRookie. The robot team's card has to
    // be tapped first.
    run->play("+1 click 1 on PortraitRookie\n");
    run->frames(30);
    // The pick is held in static data, which is how it survives the scene change further down.
    ASSERT_TRUE(game::GlobalPlayerData::Player1Prefab) << "the new card took no tap";
    EXPECT_EQ(game::GlobalPlayerData::Player1Prefab.name(), "RobotRookie");
    EXPECT_EQ(game::GlobalPlayerData::PlayerHUDPortrait, "ui_portrait_spark");
    engine::Object* stand = run->objects().findObject("RobotRookie");
    ASSERT_NE(stand, nullptr) << "no fighter on the stand";
    EXPECT_TRUE(stand->activeInHierarchy());

    // The same run's fight: the pick is the fighter in the ring and its first punch lands.
    run->scenes().loadSceneNow("Game_myown");
    run->frames(2);
    auto* spawn = game::PlayerSpawn_sh12::instance.get();
    ASSERT_TRUE(spawn && spawn->player);
    engine::Object& player = *spawn->player;
    // rfind with position 0 can match only at the very start, so this is a prefix test and allows
    // for a suffix on the spawned object's name.
    EXPECT_EQ(player.name().rfind("RobotRookie", 0), 0u) << player.name();
    engine::Object* opponent = game::Opponents_EG12::Opponent.get();
    ASSERT_NE(opponent, nullptr);
    run->play("+3 click 1 on StartButton\n");
    run->frames(6 * 60);  // the mission dialog, then the hold before the fight
    // In the ring it carries its file's numbers, and the match is on: the opponent's blows land.
    auto* combat = player.component<game::PlayerCombat>();
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(combat->PunchCombo.front().damage, 7);
    auto* health = player.component<game::Health_agwrhone>();
    const int before = health->CurrentHp;
    // Ends with the first lost hit point, or after 600 frames if no blow lands.
    for (int i = 0; i < 10 * 60 && health->CurrentHp == before; ++i) {
        // Put back beside the opponent before every frame, so that neither walking nor a push can
        // take the fighter out of reach.
        player.transform().setPosition(opponent->transform().position() - glm::vec3(1.f, 0.f, 0.f));
        run->frames(1);
    }
    EXPECT_LT(health->CurrentHp, before) << "the opponent never reached the new fighter";
}

// The folder is written and removed before the app starts, so the run must look just like one on
// the shipped assets: catalogue, templates, cards and stands are each checked for leftovers.
TEST_F(DroppedInFighter, TakenOutItIsNowhere) {
    assets.write("Rookie", rookie());
    assets.remove("Rookie");
    auto run = start("CharacterSelection_myown");
    // Read before any frame has run, so the catalogue must be complete once the app is built.
    const auto& catalog = game::FighterCatalog::of(run->resources());
    EXPECT_EQ(catalog.find("RobotRookie"), nullptr);
    EXPECT_EQ(run->resources().findTemplate("RobotRookie"), nullptr);
    run->frames(2);
    auto* screen = game::CharSelection_myown::ins_char.get();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> cards, stands;
    for (const auto& p : screen->portraits) cards.push_back(p->object().name());
    for (const auto& p : screen->Players) stands.push_back(p->name());
    // Cards are compared in order, heroes first and then robots, each team in its roster order.
    EXPECT_EQ(cards, (std::vector<std::string>{"PortraitCrimson", "PortraitVolt", "PortraitShade", "PortraitTempest",
                                               "PortraitTitan", "PortraitSpark", "PortraitIronclad"}));
    EXPECT_EQ(std::count(stands.begin(), stands.end(), "RobotRookie"), 0);
    // Stands are checked by number only; together with the count of zero above, a leftover under
    // any other name would still show up as an eighth.
    EXPECT_EQ(stands.size(), 7u);
}

}  // namespace
}  // namespace fighters_test
