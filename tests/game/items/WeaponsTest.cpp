// Weapons carried by the player's fighter (the real fighter and pickup templates): how they
// wear out and break, and the thrown knife.
#include "game/core/PlayerCombat.h"
#include "game/core/UnitState.h"
#include "game/core/WeaponPickup.h"
#include "tests/game/items/ItemsWorld.h"

namespace items_test {
namespace {

using game::DEGENERATETYPE;
using game::INPUTACTION;
using game::UNITSTATE;

// Plays weapon use from pickup to last blow with the real fighter, driven by input events.
// takeWeapon lays a pickup at the fighter's feet and waits until the weapon is held and the
// fighter is idle; attack then makes one swing and waits for idle again, so it needs a weapon in
// hand. A target's BlowLog shows what struck, and searches for the clones of the hand, broken and
// flying templates show what became of the weapon.
struct Arena : ItemsWorld {
    engine::Object& fighter = spawn("HeroFighter", {0.f, 0.f, 0.f});  // faces Right: towards -x
    // Members are initialised in the order declared, so fighter must stay above this line.
    game::PlayerCombat& combat = *fighter.component<game::PlayerCombat>();
    UNITSTATE state() const { return fighter.component<game::UnitState>()->currentState; }

    // Something to strike, standing in front of the fighter.
    BlowLog& target(float x) {
        // 1.8 high with its centre at 0.9, the box stands on the floor at 0 and reaches 0.3 to
        // either side of x.
        engine::Object& o = box("Target", {x, 0.9f, 0.f}, {0.6f, 1.8f, 0.6f}, engine::layer::Enemy);
        o.setTag("Enemy");
        return o.addComponent<BlowLog>();
    }
    // Takes the weapon of the pickup template lying at the fighter's feet.
    void takeWeapon(const std::string& pickup, const std::function<void(game::Weapon&)>& adjust = {}) {
        engine::Object& item = spawn(pickup, {0.f, 0.f, 0.f});
        // The change is made while the weapon still lies in the pickup, before the frames in which
        // the fighter can find it. An empty function is skipped, since calling one throws.
        if (adjust) adjust(item.component<game::WeaponPickup>()->weapon);
        frames(3);
        ASSERT_EQ(combat.itemInRange.get(), &item);
        game::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
        ASSERT_TRUE(until([&] { return combat.GetCurrentWeapon() != nullptr; }, 1.0));
        ASSERT_TRUE(until([&] { return state() == UNITSTATE::IDLE; }, 1.0));
    }
    // One weapon attack, to its end.
    void attack() {
        game::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
        // The state changes within the input event itself, with no frame between. Without a weapon
        // it would be a punch, and this check would fail.
        ASSERT_EQ(state(), UNITSTATE::USEWEAPON);
        ASSERT_TRUE(until([&] { return state() == UNITSTATE::IDLE; }, 2.0));
        frames(2);
    }
};

struct WearCase {
    DEGENERATETYPE type;
    bool landing;        // the blows strike something
    int attacksToBreak;  // 0: it never breaks
};

class BottleWear : public ::testing::TestWithParam<WearCase> {};

TEST_P(BottleWear, BreaksAfterItsLastAttack) {
    const WearCase c = GetParam();
    Arena a;
    // At -0.9 the post is within the bottle's reach; at -6 the same swings meet nothing.
    BlowLog& post = a.target(c.landing ? -0.9f : -6.f);
    a.takeWeapon("BottlePickup", [&](game::Weapon& w) {
        w.degenerateType = c.type;
        w.timesToUse = 3;
    });
    // Four attacks are one more than the three uses, so a bottle that must not break has to
    // outlast them.
    for (int n = 1; n <= 4; ++n) {
        a.attack();
        const bool broken = c.attacksToBreak != 0 && n >= c.attacksToBreak;
        EXPECT_EQ(a.combat.GetCurrentWeapon() == nullptr, broken) << "after attack " << n;
        if (broken) break;
    }
    EXPECT_EQ(a.objects().findObject("BrokenBottle(Clone)") != nullptr, c.attacksToBreak != 0);
    EXPECT_EQ(a.objects().findObject("BottleHand(Clone)") == nullptr, c.attacksToBreak != 0);
    EXPECT_EQ(post.blows.size(), c.landing ? static_cast<std::size_t>(c.attacksToBreak) : 0u);
}

INSTANTIATE_TEST_SUITE_P(Weapons, BottleWear,
                         ::testing::Values(WearCase{DEGENERATETYPE::DEGENERATEONUSE, true, 3},
                                           WearCase{DEGENERATETYPE::DEGENERATEONUSE, false, 3},
                                           WearCase{DEGENERATETYPE::DEGENERATEONHIT, true, 3},
                                           WearCase{DEGENERATETYPE::DEGENERATEONHIT, false, 0}));

TEST(Weapons, WornByHitsTheLastBlowSoundsLikeBreaking) {
    Arena a;
    BlowLog& post = a.target(-0.9f);
    a.takeWeapon("BottlePickup");  // three uses, worn by hits
    ASSERT_EQ(a.combat.GetCurrentWeapon()->degenerateType, DEGENERATETYPE::DEGENERATEONHIT);

    a.attack();
    EXPECT_EQ(a.combat.GetCurrentWeapon()->timesToUse, 2);
    a.attack();
    ASSERT_NE(a.combat.GetCurrentWeapon(), nullptr);
    EXPECT_EQ(a.combat.GetCurrentWeapon()->timesToUse, 1);
    a.attack();
    EXPECT_EQ(a.combat.GetCurrentWeapon(), nullptr);

    ASSERT_EQ(post.blows.size(), 3u);
    EXPECT_EQ(post.blows[0].hitSFX, "PunchHit");
    EXPECT_EQ(post.blows[1].hitSFX, "PunchHit");
    // The third blow takes the weapon's last use, from 1 to none, and carries the breaking sound
    // in its record; the first two keep the usual one.
    EXPECT_EQ(post.blows[2].hitSFX, "Break");
    EXPECT_EQ(post.blows[2].animTrigger, "UseWeapon");

    // Empty-handed again: the next press is a plain punch.
    game::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
    EXPECT_EQ(a.state(), UNITSTATE::PUNCH);
}

TEST(Weapons, TheKnifeIsThrownFromTheHandAndStrikesTheFirstOpponent) {
    Arena a;
    BlowLog& near = a.target(-3.f);
    BlowLog& far = a.target(-5.f);
    a.takeWeapon("KnifePickup");
    game::InputManager::CombatInputEvent(INPUTACTION::PUNCH);
    ASSERT_TRUE(a.until([&] { return a.objects().findObject("Knife(Clone)") != nullptr; }, 1.0));
    const engine::Object* knife = a.objects().findObject("Knife(Clone)");
    // Out of the right hand, at fist height, in front of the fighter.
    EXPECT_LT(knife->transform().position().x, 0.f);
    EXPECT_GT(knife->transform().position().y, 1.f);

    ASSERT_TRUE(a.until([&] { return !near.blows.empty(); }, 1.0));
    EXPECT_EQ(near.blows[0].damage, 5);
    EXPECT_EQ(near.blows[0].hitSFX, "KnifeHit");
    // Time for a knife that flew on to strike again or reach the second target, 2 further along.
    a.frames(30);
    EXPECT_EQ(near.blows.size(), 1u);
    EXPECT_TRUE(far.blows.empty()) << "the knife is spent on its first hit";
    EXPECT_EQ(a.combat.GetCurrentWeapon(), nullptr);
    EXPECT_EQ(a.objects().findObject("KnifeHand(Clone)"), nullptr);
}

}  // namespace
}  // namespace items_test
