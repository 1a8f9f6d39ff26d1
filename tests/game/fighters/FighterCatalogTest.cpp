// Fighters as data: the shipped folders, the refusals of bad files, and a fighter dropped in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/FighterCatalog.h"
#include "game/core/PlayerCombat.h"
#include "game/core/PlayerMovement.h"
#include "tests/game/fighters/FighterAssets.h"
#include "tests/game/match/MatchWorld.h"

namespace fighters_test {
namespace {

using engine::Json;

std::vector<std::string> ids(const std::vector<const game::FighterEntry*>& list) {
    std::vector<std::string> out;
    for (const auto* f : list) out.push_back(f->id);
    return out;
}

TEST(FighterCatalog, ShippedFoldersMakeBothRostersInFolderOrder) {
    match_test::registerAllTypes();
    engine::World world({KA_ASSET_DIR, 1});
    const auto& catalog = game::FighterCatalog::of(world);
    EXPECT_TRUE(catalog.errors().empty()) << catalog.errors().front();
    EXPECT_EQ(ids(catalog.roster("Superheros")),
              (std::vector<std::string>{"SuperheroCrimson", "SuperheroShade", "SuperheroVolt"}));
    EXPECT_EQ(ids(catalog.roster("Robot")), (std::vector<std::string>{"RobotIronclad", "RobotSpark", "RobotTitan"}));
    // The file's numbers reach the components, and the hand bone path names this fighter.
    engine::Object* volt = world.instantiate("SuperheroVolt", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    ASSERT_NE(volt, nullptr);
    auto* movement = volt->component<game::PlayerMovement>();
    ASSERT_NE(movement, nullptr);
    EXPECT_FLOAT_EQ(movement->walkSpeed, 3.8f);
    EXPECT_EQ(volt->component<game::Health_agwrhone>()->MaxHp, 18);
    auto* combat = volt->component<game::PlayerCombat>();
    ASSERT_EQ(combat->KickCombo.size(), 2u);
    EXPECT_EQ(combat->KickCombo[1].damage, 4);
}

Json crimson() { return Json::parse(FighterAssets::shipped("SuperheroCrimson")); }

struct BadFile {
    const char* what;
    std::string folder;
    std::string text;
    std::string field;  // as named in the message
};

std::vector<BadFile> badFiles() {
    auto changed = [](const std::function<void(Json&)>& change) {
        Json j = crimson();
        j["id"] = "Intruder";
        change(j);
        return j.dump();
    };
    return {
        {"missing field", "Intruder", changed([](Json& j) { j.erase("health"); }), "field 'health': missing"},
        {"wrong type", "Intruder", changed([](Json& j) { j["walkSpeed"] = "fast"; }), "field 'walkSpeed': expected a number"},
        {"unknown roster", "Intruder", changed([](Json& j) { j["roster"] = "Aliens"; }), "field 'roster': no roster named \"Aliens\""},
        {"unknown sound", "Intruder", changed([](Json& j) { j["attacks"]["kick"][1]["hitSFX"] = "Boing"; }),
         "field 'attacks.kick[1].hitSFX': no sound named \"Boing\""},
        {"unknown bone", "Intruder", changed([](Json& j) { j["parts"][0]["bone"] = "Tail"; }), "field 'parts[0].bone'"},
        {"misspelt field", "Intruder", changed([](Json& j) { j["attacks"]["punch"][0]["dammage"] = 3; }),
         "field 'attacks.punch[0].dammage': not a field of this record"},
        {"duplicate id", "ZCopy", crimson().dump(), "field 'id': \"SuperheroCrimson\" is already the id of fighters/SuperheroCrimson"},
        {"not JSON", "Intruder", "{ \"id\": \"Intruder\", ", "fighters/Intruder/fighter.json"},
    };
}

TEST(FighterCatalog, ABadFileIsOneErrorNamingFileAndFieldAndTheRestStayPlayable) {
    match_test::registerAllTypes();
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.what);
        FighterAssets assets;
        assets.write(bad.folder, bad.text);
        engine::LogCapture log;
        engine::World world({assets.root(), 1});
        const auto& catalog = game::FighterCatalog::of(world);
        ASSERT_EQ(catalog.errors().size(), 1u);
        const std::string& error = catalog.errors().front();
        EXPECT_NE(error.find("fighters/" + bad.folder + "/fighter.json"), std::string::npos) << error;
        EXPECT_NE(error.find(bad.field), std::string::npos) << error;
        EXPECT_TRUE(log.contains(error)) << "the refusal is not logged";
        EXPECT_EQ(catalog.fighters().size(), 6u);
        EXPECT_EQ(catalog.find("Intruder"), nullptr);
        EXPECT_NE(world.instantiate("RobotSpark", glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f)), nullptr);
    }
}

}  // namespace
}  // namespace fighters_test
