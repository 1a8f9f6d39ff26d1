#pragma once
// The hit interface: whatever a hit box finds and implements this is struck by the attack.
#include "game/core/DamageObject.h"

namespace game {

template <class TAttack>
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Hit(const TAttack& DO) = 0;
};

using Damagable = IDamagable<DamageObject>;

// The component of an object that takes hits, if any.
inline Damagable* findDamagable(const engine::Object& object) {
    for (const auto& c : object.components())
        if (auto* d = dynamic_cast<Damagable*>(c.get()); d && !c->isDestroyed()) return d;
    return nullptr;
}

}  // namespace game
