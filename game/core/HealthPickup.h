#pragma once
// Restores health to a fighter that walks over it; no button needed. Taken once, also by a
// fighter whose health is full.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

namespace game {

class HealthPickup : public engine::Component {
public:
    int RestoreHP = 1;
    std::string pickupSFX;
    engine::TemplateRef pickupEffect;
    float pickUpRange = 1.f;
    std::vector<engine::ObjectRef> Players;

    void onStart() override;
    void onAfterAnimation() override;  // after the fighters have moved this frame

    void AddHealthToPlayer(engine::ObjectRef player);

    static void describe(engine::Describe<HealthPickup>& d);

private:
    bool taken_ = false;  // destroys are deferred: never heal twice in the frame of pickup
};

}  // namespace game
