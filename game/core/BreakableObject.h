#pragma once
// A prop that reacts to blows: a sound, debris, maybe an item popping out, and optionally
// its own removal. Blows find it on the "DestroyableObject" layer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "game/core/IDamagable.h"

namespace game {

class BreakableObject : public engine::Component, public Damagable {
public:
    std::string hitSFX;
    engine::TemplateRef destroyedGO;
    bool orientToImpactDir = false;
    engine::TemplateRef spawnItem;
    float spawnChance = 100.f;
    bool destroyOnHit = false;

    // Speed at which a dropped item pops up.
    static constexpr float kItemPopSpeed = 8.f;

    void onStart() override;
    void Hit(const DamageObject& DO) override;

    static void describe(engine::Describe<BreakableObject>& d);

private:
    bool broken_ = false;  // removal is deferred: a prop that is gone reacts no more
};

}  // namespace game
