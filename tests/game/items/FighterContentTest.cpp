// The fighters' animation content against the code that drives it: every parameter the
// fighting code sets exists with its type, every trigger leads somewhere, every clip raises
// events the bridge knows, attacks strike before they end, and every look has every bone.
#include <algorithm>
#include <set>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoneBinding.h"
#include "game/core/PlayerCombat.h"
#include "game/core/Projectile.h"
#include "game/core/WeaponPickup.h"
#include "game/shell/AudioPlayer.h"
#include "tests/game/items/ItemsWorld.h"

namespace items_test {
namespace {

using engine::AnimatorController;
using engine::ParameterType;

// Reads the game's controllers and templates as data and compares them with the names and times
// the fighting code relies on. Content lends each test an arena with a controller lookup and the
// player's attack records, copied out of a spawned fighter and two weapon pickups. From a record's
// trigger name, stateOfTrigger finds the state it starts, and the timing tests then read that
// state's clip: its events, their times and its length. No frames are run, so what is checked is
// the content itself and not a fight playing out.
struct Content : ItemsWorld {
    std::shared_ptr<const AnimatorController> controller(const std::string& name) {
        // A missing controller throws, since the ASSERT macros need a function returning void; the
        // test then fails with the name instead of going on with a null pointer.
        auto c = AnimatorController::find(resources(), name);
        if (!c) throw std::runtime_error("no controller " + name);
        return c;
    }
    // The attack records of the player's fighter and of the weapons lying in the arena.
    std::vector<game::DamageObject> playerAttacks() {
        engine::Object& hero = spawn("HeroFighter", {0.f, 0.f, 0.f});
        const auto& c = *hero.component<game::PlayerCombat>();
        std::vector<game::DamageObject> out(c.PunchCombo.begin(), c.PunchCombo.end());
        out.insert(out.end(), c.KickCombo.begin(), c.KickCombo.end());
        for (const auto* d : {&c.JumpKickData, &c.GroundPunchData, &c.GroundKickData}) out.push_back(*d);
        // A weapon carries its own attack record, so a new weapon pickup must be added here to
        // have its trigger and timing checked.
        for (const char* pickup : {"BottlePickup", "KnifePickup"})
            out.push_back(spawn(pickup, {10.f, 0.f, 0.f}).component<game::WeaponPickup>()->weapon.damageObject);
        return out;
    }
};

struct Parameter {
    std::string name;
    ParameterType type;
};

std::vector<Parameter> triggers(std::initializer_list<const char*> names) {
    std::vector<Parameter> out;
    for (const char* n : names) out.push_back({n, ParameterType::Trigger});
    return out;
}

// What the fighting code of each side sets on its animator, by name.
std::vector<Parameter> playerParameters() {
    // Attack triggers are left out here: the player's test takes them from the attack records, so
    // that a renamed attack is checked under its new name.
    auto p = triggers({"JumpUp", "Pickup", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp"});
    for (const char* b : {"isGrounded", "Falling", "JumpInProgress", "JumpKickActive", "Defend", "Death"})
        p.push_back({b, ParameterType::Bool});
    p.push_back({"MovementSpeed", ParameterType::Float});
    return p;
}
std::vector<Parameter> enemyParameters() {
    // Defend and Death are triggers here but bools for the player, so the two lists cannot be
    // merged. The attacks are written out by name, since playerAttacks covers only the player's
    // side.
    auto p = triggers({"Idle", "Defend", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp",
                       "GroundHit", "Death", "FireGun", "ThrowWeapon", "Punch1", "Punch2", "Punch3", "Kick1", "Kick2"});
    p.push_back({"isDead", ParameterType::Bool});
    p.push_back({"MovementSpeed", ParameterType::Float});
    return p;
}

void expectParameters(const AnimatorController& c, const std::vector<Parameter>& wanted) {
    for (const Parameter& p : wanted) {
        const int i = c.findParameter(p.name);
        // The ASSERT has to come before the lookup: a negative index cast to size_t would turn
        // into a huge one. It leaves only this function, so the parameters after a missing one go
        // unchecked while the calling test carries on.
        ASSERT_GE(i, 0) << c.name() << " has no parameter " << p.name;
        EXPECT_EQ(c.parameters()[static_cast<std::size_t>(i)].type, p.type) << c.name() << ": " << p.name;
    }
}

// The state a trigger leads to from any state, or nullptr.
const engine::AnimatorState* stateOfTrigger(const AnimatorController& c, const std::string& trigger) {
    // Only transitions from any state are searched, not those inside a state, and the first one
    // with a condition on the trigger decides. The result points into the controller, so the
    // caller must keep its shared_ptr for as long as it uses the state.
    const int p = c.findParameter(trigger);
    for (const auto& t : c.anyStateTransitions())
        for (const auto& cond : t.conditions)
            if (cond.parameter == p) return &c.states()[static_cast<std::size_t>(t.target)];
    return nullptr;
}

TEST(FighterContent, ThePlayersControllerHasEveryParameterItsCodeSets) {
    Content w;
    auto c = w.controller("PlayerFighter");
    expectParameters(*c, playerParameters());
    for (const auto& attack : w.playerAttacks()) {
        expectParameters(*c, {{attack.animTrigger, ParameterType::Trigger}});
        EXPECT_NE(stateOfTrigger(*c, attack.animTrigger), nullptr) << attack.animTrigger;
    }
}

TEST(FighterContent, TheOpponentsControllerHasEveryParameterItsCodeSets) {
    Content w;
    expectParameters(*w.controller("EnemyFighter"), enemyParameters());
}

TEST(FighterContent, EveryTriggerIsTakenBySomeTransition) {
    Content w;
    for (const char* name : {"PlayerFighter", "EnemyFighter"}) {
        auto c = w.controller(name);
        std::set<int> used;
        auto note = [&](const engine::StateTransition& t) {
            for (const auto& cond : t.conditions) used.insert(cond.parameter);
        };
        for (const auto& t : c->anyStateTransitions()) note(t);
        for (const auto& s : c->states())
            for (const auto& t : s.transitions) note(t);
        // Bools and floats are held to this as well as triggers. If the conditions use indexes 0
        // and 2 of three parameters, parameter 1 is reported.
        for (std::size_t i = 0; i < c->parameters().size(); ++i)
            EXPECT_TRUE(used.count(static_cast<int>(i))) << name << ": " << c->parameters()[i].name << " leads nowhere";
    }
}

TEST(FighterContent, ClipEventsCallTheBridgeWithSoundsAndProjectilesThatExist) {
    Content w;
    std::set<std::string> sounds;
    for (const auto& item : w.spawn("AudioPlayer", {}).component<game::AudioPlayer>()->AudioList) sounds.insert(item.name);
    const engine::TypeInfo& bridge = engine::TypeRegistry::global().of<game::UnitAnimator>();

    for (const char* name : {"PlayerFighter", "EnemyFighter"}) {
        auto c = w.controller(name);
        for (const auto& state : c->states()) {
            ASSERT_TRUE(state.clip) << name << ": state " << state.name << " has no clip";
            for (const auto& e : state.clip->events()) {
                const std::string where = std::string(name) + "/" + state.name + ": " + e.method;
                const engine::MethodInfo* m = bridge.findMethod(e.method);
                ASSERT_NE(m, nullptr) << where << " is no method of the bridge";
                const bool hasString = std::holds_alternative<std::string>(e.arg);
                const bool hasFloat = std::holds_alternative<float>(e.arg);
                // The event's argument and the method's declared kind must agree in both
                // directions. A float sent to a method taking a string fails both lines; a string
                // sent to a method taking no argument fails the first.
                EXPECT_EQ(m->arg == engine::ArgKind::String, hasString) << where;
                EXPECT_EQ(m->arg == engine::ArgKind::Float, hasFloat) << where;
                if (e.method == "PlaySFX") {
                    EXPECT_TRUE(sounds.count(std::get<std::string>(e.arg))) << where;
                }
                if (e.method == "SpawnProjectile") {
                    engine::Object& shot = w.spawn(std::get<std::string>(e.arg), {0.f, 50.f, 0.f});
                    EXPECT_NE(shot.component<game::Projectile>(), nullptr) << where;
                }
            }
        }
    }
}

struct AttackClip {
    std::string trigger;
    std::string strike;  // the event that delivers the blow
    // True asks for a Ready exactly at the clip's end; false asks that the clip raise none.
    bool readyAtEnd;
};

TEST(FighterContent, EveryAttackClipWhooshesStrikesOnceAndEndsReady) {
    Content w;
    const std::vector<AttackClip> attacks{
        {"Punch1", "Check4Hit", true},     {"Punch2", "Check4Hit", true},     {"Punch3", "Check4Hit", true},
        {"Kick1", "Check4Hit", true},      {"Kick2", "Check4Hit", true},      {"GroundPunch", "Check4Hit", true},
        {"GroundKick", "Check4Hit", true}, {"UseWeapon", "Check4Hit", true},  {"JumpKick", "Check4Hit", false},
        {"ThrowWeapon", "SpawnProjectile", true}};
    for (const char* name : {"PlayerFighter", "EnemyFighter"}) {
        auto c = w.controller(name);
        // A copy per controller keeps FireGun, which is added for the opponent alone, out of the
        // shared table.
        auto list = attacks;
        if (std::string(name) == "EnemyFighter") list.push_back({"FireGun", "SpawnProjectile", true});
        for (const AttackClip& a : list) {
            const engine::AnimatorState* s = stateOfTrigger(*c, a.trigger);
            ASSERT_NE(s, nullptr) << name << ": " << a.trigger;
            const auto& events = s->clip->events();
            const auto strikes = std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.method == a.strike; });
            EXPECT_EQ(strikes, 1) << name << "/" << s->name;
            const auto strike = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.method == a.strike; });
            const auto ready = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.method == "Ready"; });
            if (a.readyAtEnd) {
                ASSERT_NE(ready, events.end()) << name << "/" << s->name << " never says Ready";
                // Ready belongs on the last moment of the clip, and the strike strictly before it:
                // in a clip 0.5 long, Ready at 0.5 passes with a strike at 0.2.
                EXPECT_FLOAT_EQ(ready->time, s->clip->length()) << name << "/" << s->name;
                EXPECT_LT(strike->time, ready->time);
            } else {
                EXPECT_EQ(ready, events.end()) << name << "/" << s->name << ": it ends at landing";
            }
            const bool sounded = std::any_of(events.begin(), events.end(), [&](const auto& e) {
                // A sound at the very moment of the strike still counts; one raised after it does
                // not.
                return e.method == "PlaySFX" && e.time <= strike->time;
            });
            // An opponent's gun and knife sound from the scene's own sound objects.
            const bool ranged = a.trigger == "FireGun" || a.trigger == "ThrowWeapon";
            // Only the opponent's FireGun and ThrowWeapon are let off; the player's ThrowWeapon
            // must still sound.
            if (!ranged || std::string(name) == "PlayerFighter") {
                EXPECT_TRUE(sounded) << name << "/" << s->name << " swings silently";
            }
        }
    }
}

TEST(FighterContent, AttacksStrikeBeforeTheyEndAndEndWithinTheirClips) {
    Content w;
    auto c = w.controller("PlayerFighter");
    for (const auto& attack : w.playerAttacks()) {
        const engine::AnimatorState* s = stateOfTrigger(*c, attack.animTrigger);
        ASSERT_NE(s, nullptr) << attack.animTrigger;
        // The record's end (the delayed Ready) comes first, so that the next chain step
        // starts before the clip's own Ready could end it.
        EXPECT_LE(attack.duration, s->clip->length()) << attack.animTrigger;
        for (const auto& e : s->clip->events())
            if (e.method == "Check4Hit" || e.method == "SpawnProjectile") {
                // The comparison is strict: with a record of 0.3, a strike at 0.2 passes and one
                // at 0.3 fails, since the attack would be over when the blow is due.
                EXPECT_LT(e.time, attack.duration) << attack.animTrigger << " ends before it strikes";
            }
    }
}

TEST(FighterContent, EveryLookHasEveryBoneTheClipsTurn) {
    Content w;
    for (const char* look : {"FighterModel_Hero", "FighterModel_Dummy"}) {
        engine::Object& model = w.spawn(look, {0.f, 0.f, 0.f});
        // Each look is tried with the bones of both controllers, so that either model can be
        // driven by either one.
        for (const char* name : {"PlayerFighter", "EnemyFighter"})
            for (const std::string& bone : w.controller(name)->bones())
                EXPECT_NE(engine::BoneBinding::findBone(model, bone), nullptr) << look << " lacks " << bone;
        // ProjectileSpawn is asked for by name, so it must be there even if no clip turns it.
        EXPECT_NE(engine::BoneBinding::findBone(model, "ProjectileSpawn"), nullptr);
    }
}

}  // namespace
}  // namespace items_test
