#pragma once
// A thrown or fired object that flies along the fight line and strikes what it touches: the
// player's projectiles hit opponents, the opponents' bullets hit the player.
#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "game/core/DamageObject.h"
#include "game/core/Direction.h"

namespace game {

class Projectile : public engine::Component {
public:
    bool isPlayer = false;
    float speed = 10.f;
    DIRECTION direction = DIRECTION::Right;
    bool destroyOnHit = false;
    engine::TemplateRef EffectOnSpawn;
    DamageObject damage;

    // Damage of an opponent's bullet.
    static constexpr int kBulletDamage = 5;

    void onStart() override;
    void onTriggerEnter(engine::Component& otherCollider) override;

    void SetDamage(const DamageObject& d) { damage = d; hasDamage_ = true; }
    // Whether an attack record was given (by the shooter or in the template).
    bool hasDamage() const { return hasDamage_ || damage.damage > 0; }

    static void describe(engine::Describe<Projectile>& d);

private:
    bool hasDamage_ = false;
    bool spent_ = false;  // removal is deferred: a projectile that hit with destroyOnHit hits no more
};

}  // namespace game
