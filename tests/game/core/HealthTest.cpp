// Hit points, the "Death" message and the class-wide change event.
#include <gtest/gtest.h>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/core/CoreTypes.h"
#include "game/core/Health_agwrhone.h"
#include "tests/support/GameWorld.h"

using namespace engine;
using game::Health_agwrhone;

namespace {
// Counts "Death" messages on its object.
class DeathCounter : public Component {
public:
    // A count and not a flag, so a death reported twice for one blow would show.
    int deaths = 0;
    void Death() { ++deaths; }
    static void describe(Describe<DeathCounter>& d) { d.method("Death", &DeathCounter::Death); }
};

struct Change {
    float percentage;
    // Compared by address to tell which fighter an event came from.
    Object* object;
};

// The fighting core's types and the counter.
void registerHealthTestTypes() {
    game::registerCoreTypes();
    ENGINE_REGISTER(TypeRegistry::global(), DeathCounter);
}

struct HealthTest : ::testing::Test {
    void SetUp() override {
        // The event belongs to the class, so this handler hears every fighter in the process. It
        // captures the fixture, which makes the unsubscribe in TearDown necessary: a later test's
        // event would otherwise call into a destroyed object.
        token = Health_agwrhone::onHealthChange.subscribe([this](float p, Object* o) { changes.push_back({p, o}); });
    }
    void TearDown() override { Health_agwrhone::onHealthChange.unsubscribe(token); }

    Health_agwrhone& fighter(const std::string& name, int maxHp) {
        Object& o = game.objects().createObject(name);
        o.addComponent<DeathCounter>();
        auto& h = o.addComponent<Health_agwrhone>();
        // Set after the component is added but before a frame runs, so the report made at its
        // start already uses these values.
        h.MaxHp = h.CurrentHp = maxHp;
        return h;
    }

    game_test::GameWorld game{game_test::GameWorldBuilder().onlyTypes(registerHealthTestTypes)};
    std::vector<Change> changes;
    Health_agwrhone::OnHealthChange::Token token = 0;
};
}  // namespace

TEST_F(HealthTest, StartReportsTheInitialValueOnce) {
    fighter("a", 20);
    game.frame(1.0 / 60);
    // The second frame shows that the report belongs to the start and is not repeated per frame.
    game.frame(1.0 / 60);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].percentage, 1.f);
}

TEST_F(HealthTest, DamageCases) {
    struct Case {
        const char* name;
        int maxHp, startHp;
        bool invulnerable;
        int damage;
        int expectedHp;
        int expectedDeaths;
    };
    // Damage is subtracted and the result held between 0 and MaxHp: 3 - 10 = -7 becomes 0, and 18
    // - (-5) = 23 becomes 20. The last row starts at 0, and a further hit sends "Death" once more.
    const Case cases[] = {
        {"ordinary", 20, 20, false, 5, 15, 0},
        {"pastZeroGivesExactlyZero", 20, 3, false, 10, 0, 1},
        {"exactlyZero", 20, 4, false, 4, 0, 1},
        {"invulnerableChangesNothing", 20, 12, true, 50, 12, 0},
        {"negativeHealsBoundedByMax", 20, 18, false, -5, 20, 0},
        {"deadAndHitAgainDiesAgain", 20, 0, false, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& h = fighter(c.name, c.maxHp);
        h.CurrentHp = c.startHp;
        h.invulnerable = c.invulnerable;
        // The list is shared by all fighters, so each case starts it empty. No frame runs in this
        // loop, so no start report gets in between.
        changes.clear();
        h.SubstractHealth(c.damage);
        EXPECT_EQ(h.CurrentHp, c.expectedHp);
        EXPECT_EQ(h.component<DeathCounter>()->deaths, c.expectedDeaths);
        ASSERT_EQ(changes.size(), 1u) << "one event for every change, also when invulnerable";
        EXPECT_EQ(changes[0].object, &h.object());
        // The percentage is a fraction from 0 to 1: 15 of 20 points give 0.75.
        EXPECT_FLOAT_EQ(changes[0].percentage, (1.f / c.maxHp) * c.expectedHp);
        EXPECT_EQ(h.isDead(), c.expectedHp == 0);
    }
}

TEST_F(HealthTest, AddHealthClampsAndNeverRevives) {
    auto& h = fighter("a", 10);
    h.SubstractHealth(10);
    ASSERT_EQ(h.component<DeathCounter>()->deaths, 1);
    // From 0, adding 25 would give 25 and is cut to the maximum of 10. Then -30 would give -20 and
    // is cut to 0, without the message that SubstractHealth sends.
    h.AddHealth(25);
    EXPECT_EQ(h.CurrentHp, 10);
    h.AddHealth(-30);
    EXPECT_EQ(h.CurrentHp, 0);
    EXPECT_EQ(h.component<DeathCounter>()->deaths, 1) << "healing to 0 sends no death";
}

TEST_F(HealthTest, EachFighterReportsItsOwnObject) {
    auto& a = fighter("a", 20);
    auto& b = fighter("b", 40);
    changes.clear();
    // Hit in the reverse order of creation, so the events must follow the calls: 30 of 40 is 0.75
    // for b, then a.
    b.SubstractHealth(10);
    a.SubstractHealth(5);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].object, &b.object());
    EXPECT_FLOAT_EQ(changes[0].percentage, 0.75f);
    EXPECT_EQ(changes[1].object, &a.object());
}

TEST_F(HealthTest, NoMaxHpReportsEmptyInsteadOfNaN) {
    LogCapture log;
    auto& h = fighter("broken", 0);
    // The start report is what triggers the calculation. With a maximum of 0, 1/0 times 0 would be
    // NaN, and NaN would fail the equality check below.
    game.frame(1.0 / 60);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().percentage, 0.f);
    EXPECT_TRUE(log.containsPart("MaxHp of 0"));
    (void)h;
}
