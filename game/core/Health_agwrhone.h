#pragma once
// Hit points of a fighter. Every change raises one class-wide event that carries the object
// whose health changed, so subscribers (the health bars) filter by object.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Health_agwrhone : public engine::Component {
public:
    using OnHealthChange = engine::Event<float /*percentage*/, engine::Object* /*GO*/>;
    static OnHealthChange onHealthChange;

    int MaxHp = 20;
    int CurrentHp = 20;
    bool invulnerable = false;

    void SubstractHealth(int damage);
    void AddHealth(int amount);
    bool isDead() const { return CurrentHp == 0; }
    void SendUpdateEvent();
    float percentage() const;

    void onStart() override;

    static void describe(engine::Describe<Health_agwrhone>& d);
};

}  // namespace game
