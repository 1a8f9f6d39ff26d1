#pragma once
// A weapon: the record a pickup holds and, once taken, the fighter carries. It wears by uses
// or by hits and, when it breaks, leaves its remains where the hand model was.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "game/core/DEGENERATETYPE.h"
#include "game/core/DamageObject.h"

namespace game {

// The model shown in the fighter's hand: the template to create while the weapon lies in the
// arena, and the created object once a fighter carries it.
struct HandPrefab {
    engine::TemplateRef prefab;
    engine::ObjectRef instance;

    // The object in the hand, if any (it may have been destroyed).
    engine::Object* object() const { return instance.get(); }
    explicit operator bool() const { return static_cast<bool>(prefab) || instance; }
};

struct Weapon {
    static constexpr const char* kRecordName = "Weapon";
    static constexpr int kMaxUses = 1000;

    std::string weaponName;
    HandPrefab playerHandPrefab;
    engine::TemplateRef WeaponEndState;
    int timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    DamageObject damageObject;
    std::string useSound;
    std::string breakSound;

    // A swing costs one use.
    void useWeapon();
    // A landed blow costs one for weapons that wear on hit; with one left the next blow
    // sounds like breaking.
    void onHitSomething();
    // Leaves the remains at the hand object's place (nothing without a hand object).
    void BreakWeapon();

    // The hand model is created from `prefab` under `bone` and kept in `instance`.
    engine::Object* createHandModel(engine::Object& bone);

    static void describe(engine::Describe<Weapon>& d);
};

}  // namespace game

// In data files the hand model is a template name; the created object is run-time state.
template <>
struct engine::Codec<game::HandPrefab> {
    static void read(const Json& j, game::HandPrefab& out, ReadContext& ctx) {
        Codec<TemplateRef>::read(j, out.prefab, ctx);
    }
    static Json write(const game::HandPrefab& v) { return Codec<TemplateRef>::write(v.prefab); }
    static std::string name() { return "template"; }
};
