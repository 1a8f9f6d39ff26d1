// Pickups and props on the arena floor: the range messages of weapon pickups, health
// pickups, and crates that drop their item.
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/core/BreakableObject.h"
#include "game/core/HealthPickup.h"
#include "game/core/Health_agwrhone.h"
#include "game/core/weaponPick2.h"
#include "tests/game/items/ItemsWorld.h"

namespace items_test {
namespace {

using Messages = std::vector<std::string>;

TEST(WeaponPickups, TellTheFighterOnceWhenItComesAndOnceWhenItGoes) {
    ItemsWorld w;
    MessageLog& fighter = w.listener("Fighter", {4.f, 0.f, 0.f});
    w.spawn("BottlePickup", {0.f, 0.f, 0.f});
    w.frames(5);
    EXPECT_TRUE(fighter.received.empty());

    fighter.object().transform().setPosition({0.5f, 0.f, 0.f});
    w.frames(20);
    // Twenty frames within reach bring a single message, so the pickup reports the change and not
    // each frame of being near.
    EXPECT_EQ(fighter.received, Messages{"ItemInRange"});

    fighter.object().transform().setPosition({2.f, 0.f, 0.f});
    w.frames(20);
    EXPECT_EQ(fighter.received, (Messages{"ItemInRange", "ItemOutOfRange"}));

    fighter.object().transform().setPosition({0.f, 0.f, 0.4f});
    w.frames(5);
    EXPECT_EQ(fighter.received, (Messages{"ItemInRange", "ItemOutOfRange", "ItemInRange"}));
}

TEST(WeaponPickups, ABoundPickupSpeaksOnlyToItsFighter) {
    ItemsWorld w;
    MessageLog& other = w.listener("Other", {0.3f, 0.f, 0.f});
    MessageLog& bound = w.listener("Bound", {5.f, 0.f, 0.f});
    auto& pickup = w.objects().createObject("Pick").addComponent<game::weaponPick2>();
    // Both listeners carry the Player tag and Other stands nearer, so only this binding can keep
    // the pickup quiet towards it.
    pickup.enemy = &bound.object();
    w.frames(10);
    EXPECT_TRUE(other.received.empty());
    EXPECT_TRUE(bound.received.empty());

    bound.object().transform().setPosition({0.2f, 0.f, 0.f});
    w.frames(10);
    bound.object().transform().setPosition({3.f, 0.f, 0.f});
    w.frames(10);
    EXPECT_EQ(bound.received, (Messages{"ItemInRange", "ItemOutOfRange"}));
    EXPECT_TRUE(other.received.empty());
}

struct HealCase {
    int current;
    int restore;
    // The current health plus the restored amount, capped at the 20 the test sets as MaxHp.
    int expected;
};

class HealthPickups : public ::testing::TestWithParam<HealCase> {};

TEST_P(HealthPickups, HealUpToTheMaximumAndAreUsedUpEvenAtFullHealth) {
    const HealCase c = GetParam();
    ItemsWorld w;
    engine::Object& fighter = w.objects().createObject("Fighter");
    fighter.setTag("Player");
    auto& health = fighter.addComponent<game::Health_agwrhone>();
    health.MaxHp = 20;
    health.CurrentHp = c.current;
    int events = 0;
    auto token = game::Health_agwrhone::onHealthChange.subscribe([&](float, engine::Object* o) {
        if (o == &fighter) ++events;
    });
    engine::Object& kit = w.spawn("HealthPickup", {0.3f, 0.f, 0.f});
    kit.component<game::HealthPickup>()->RestoreHP = c.restore;
    w.frames(3);

    EXPECT_EQ(health.CurrentHp, c.expected);
    EXPECT_GE(events, 2);  // the health's own at start, then the pickup's
    EXPECT_EQ(w.objects().findObject("HealthPickup(Clone)"), nullptr);
    EXPECT_NE(w.objects().findObject("PickupEffect(Clone)"), nullptr);
    // The handler refers to locals of this test and must be gone before they are. The checks above
    // are EXPECTs, which do not return early, so a failed one still lets this line run.
    game::Health_agwrhone::onHealthChange.unsubscribe(token);
}

// 10 + 6 gives 16; 18 + 6 would be 24 and is cut to 20; the last starts at 20 and shows that the
// kit is spent for no gain.
INSTANTIATE_TEST_SUITE_P(Pickups, HealthPickups,
                         ::testing::Values(HealCase{10, 6, 16}, HealCase{18, 6, 20}, HealCase{20, 6, 20}));

TEST(Pickups, AHealthPickupOutOfReachStays) {
    ItemsWorld w;
    engine::Object& fighter = w.objects().createObject("Fighter");
    fighter.setTag("Player");
    fighter.transform().setPosition({2.f, 0.f, 0.f});
    auto& health = fighter.addComponent<game::Health_agwrhone>();
    health.CurrentHp = 5;
    w.spawn("HealthPickup", {0.f, 0.f, 0.f});
    w.frames(10);
    EXPECT_EQ(health.CurrentHp, 5);
    EXPECT_NE(w.objects().findObject("HealthPickup(Clone)"), nullptr);
}

TEST(Pickups, AFighterWithoutHealthStillUsesUpTheKit) {
    ItemsWorld w;
    engine::LogCapture log;
    engine::Object& fighter = w.objects().createObject("Ghost");
    fighter.setTag("Player");
    w.spawn("HealthPickup", {0.2f, 0.f, 0.f});
    w.frames(3);
    // The tag alone makes the object a taker: the lack of health is logged, and the kit still
    // goes.
    EXPECT_TRUE(log.contains("Ghost has no health system"));
    EXPECT_EQ(w.objects().findObject("HealthPickup(Clone)"), nullptr);
}

class CrateDrops : public ::testing::TestWithParam<float> {};

TEST_P(CrateDrops, AlwaysAtAHundredNeverAtZero) {
    const float chance = GetParam();
    int drops = 0;
    // Each seed gives a fresh world with its own random sequence, so a rare wrong roll has 25
    // chances to show.
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        ItemsWorld w(seed);
        engine::Object& crate = w.spawn("Crate", {0.f, 0.f, 0.f});
        crate.component<game::BreakableObject>()->spawnChance = chance;
        w.frames(2);
        EXPECT_EQ(crate.layer(), engine::layer::DestroyableObject);
        crate.component<game::BreakableObject>()->Hit(game::DamageObject{});
        // The kit is looked for straight after the blow, before a frame runs and gravity can
        // change its upward speed of 8.
        engine::Object* kit = w.objects().findObject("HealthPickup(Clone)");
        if (kit) {
            ++drops;
            // It pops up out of the broken crate.
            EXPECT_FLOAT_EQ(kit->component<engine::RigidBody>()->velocity().y, 8.f);
        }
        w.frames(1);
        EXPECT_EQ(w.objects().findObject("Crate(Clone)"), nullptr) << "smashed";
        EXPECT_NE(w.objects().findObject("CrateDebris(Clone)"), nullptr);
    }
    // Fits only the two chances in the table: all 25 crates drop at 100, none at 0.
    EXPECT_EQ(drops, chance >= 100.f ? 25 : 0);
}

INSTANTIATE_TEST_SUITE_P(Props, CrateDrops, ::testing::Values(100.f, 0.f));

TEST(Props, DebrisFliesAwayFromTheBlow) {
    // Two mirrored attackers, so debris with a fixed heading would fail one of the rounds.
    for (const float from : {-2.f, 2.f}) {
        ItemsWorld w;
        engine::Object& crate = w.spawn("Crate", {0.f, 0.f, 0.f});
        engine::Object& attacker = w.objects().createObject("Attacker");
        attacker.transform().setPosition({from, 0.f, 0.f});
        w.frames(1);
        game::DamageObject blow;
        blow.inflictor = &attacker;
        crate.component<game::BreakableObject>()->Hit(blow);
        const engine::Object* debris = w.objects().findObject("CrateDebris(Clone)");
        ASSERT_NE(debris, nullptr);
        // Looks along (0, 0, -1) when struck from smaller x, along +z otherwise.
        const glm::vec3 forward = debris->transform().forward();
        EXPECT_NEAR(forward.z, from < 0.f ? -1.f : 1.f, 1e-4f) << "struck from x = " << from;
    }
}

}  // namespace
}  // namespace items_test
