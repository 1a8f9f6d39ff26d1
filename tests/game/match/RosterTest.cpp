// The rosters and the level opponents as shipped: each template builds into a complete
// fighter, the two rosters look different from one another, and the levels get harder.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/core/PlayerCombat.h"
#include "game/opponents/EnemyAI.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

// Instantiates the shipped templates by name and judges them by sets and running bounds. For the
// roster, each fighter adds one silhouette and one list of attack damages to a set, so the set
// sizes tell how many fighters really differ. For the level opponents, the loop goes from level 0
// to 9 and compares each opponent with the values kept from the level before, so the order of that
// loop is part of the test.
const std::vector<std::string> kRoster = {"SuperheroCrimson", "SuperheroVolt", "SuperheroShade",
                                          "RobotTitan",       "RobotSpark",    "RobotIronclad"};

// What a fighter looks like from a distance: its colours and how many parts it has.
std::string silhouette(engine::Object& fighter) {
    // The set drops repeated colours and sorts the rest, so the order of the parts does not
    // matter. Two red parts and a black one give "3 0,0,0 255,0,0".
    std::set<std::string> colours;
    int parts = 0;
    for (auto* m : fighter.componentsInChildren<engine::MeshRenderer>(true)) {
        ++parts;
        std::ostringstream c;
        c << int(m->material.color.r * 255) << "," << int(m->material.color.g * 255) << "," << int(m->material.color.b * 255);
        colours.insert(c.str());
    }
    std::string out = std::to_string(parts);
    for (const auto& c : colours) out += " " + c;
    return out;
}

TEST(Roster, EveryFighterIsCompleteAndLooksItsOwn) {
    MatchWorld m;
    std::set<std::string> looks;
    std::set<std::vector<int>> attackTables;
    for (const std::string& name : kRoster) {
        engine::Object* f = m.objects().instantiate(name, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->tag(), "Player") << name;
        auto* combat = f->component<game::PlayerCombat>();
        ASSERT_NE(combat, nullptr) << name;
        EXPECT_NE(f->componentInChildren<engine::Animator>(), nullptr) << name;
        std::vector<int> damage;
        for (const auto& a : combat->PunchCombo) damage.push_back(a.damage);
        for (const auto& a : combat->KickCombo) damage.push_back(a.damage);
        // Punches and kicks run together in one list, so the table compares the damages in order,
        // not where the kicks begin.
        attackTables.insert(damage);
        looks.insert(silhouette(*f));
    }
    EXPECT_EQ(looks.size(), kRoster.size()) << "two fighters share colours and parts";
    // Five distinct tables among six fighters: one pair may hit alike.
    EXPECT_GE(attackTables.size(), 5u) << "the rosters' fighters hit in their own ways";
}

TEST(Roster, LevelOpponentsGetHarderLevelByLevelAndCarryNamesFromTheList) {
    MatchWorld m;
    const std::string names = m.resources().text("EnemyNames").value_or("");
    // Start values that the first opponent passes, since there is no level before it to compare
    // with.
    float lastInterval = 1e9f, lastDefend = -1.f, lastSpeed = 0.f;
    int lastHp = 0, lastDamage = 0;
    std::set<std::string> seen;
    for (int level = 0; level < 10; ++level) {
        const std::string name = "LevelOpponent_" + std::to_string(level);
        engine::Object* o = m.objects().instantiate(name, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        ASSERT_NE(o, nullptr) << name;
        auto* ai = o->component<game::EnemyAI>();
        ASSERT_NE(ai, nullptr) << name;
        EXPECT_EQ(o->tag(), "Enemy");
        EXPECT_NE(names.find(ai->enemyName), std::string::npos) << ai->enemyName << " is not in EnemyNames";
        EXPECT_TRUE(seen.insert(ai->enemyName).second) << "two levels share the name " << ai->enemyName;
        int damage = 0;
        for (const auto& a : ai->AttackList) damage += a.damage;
        // An average, so a longer attack list does not count as harder by itself. The division
        // drops the fraction, 5, 6 and 6 giving 5, and needs at least one attack in the list.
        damage /= static_cast<int>(ai->AttackList.size());
        const int hp = o->component<game::Health_agwrhone>()->MaxHp;
        // Ties pass here and in the three checks below: a level may equal the one before but not
        // be easier.
        EXPECT_LE(ai->attackInterval, lastInterval) << name;
        EXPECT_GE(ai->defendChance, lastDefend) << name;
        EXPECT_GE(hp, lastHp) << name;
        EXPECT_GE(damage, lastDamage) << name;
        if (level == 0) {
            EXPECT_NE(ai->enemyTactic, game::ENEMYTACTIC::ENGAGE) << "the first opponent hangs back";
        }
        if (level == 9) {
            EXPECT_EQ(ai->enemyTactic, game::ENEMYTACTIC::ENGAGE);
        }
        lastInterval = ai->attackInterval;
        lastDefend = ai->defendChance;
        lastHp = hp;
        lastDamage = damage;
        // A running maximum, not the previous level's speed: walking speed may drop between
        // levels, and only the fastest opponent is checked after the loop.
        lastSpeed = std::max(lastSpeed, ai->walkSpeed);
    }
    EXPECT_GT(lastSpeed, 2.f);
}

}  // namespace
}  // namespace match_test
