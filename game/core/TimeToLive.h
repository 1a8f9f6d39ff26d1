#pragma once
// Removes its object a while after it starts: effects, debris, spent projectiles.
#include "engine/core/World.h"

namespace game {

class TimeToLive : public engine::Component {
public:
    float LifeTime = 1.f;

    void onStart() override { callLater("DestroyGO", LifeTime); }
    void DestroyGO() { world().destroy(object()); }

    static void describe(engine::Describe<TimeToLive>& d) {
        d.field("LifeTime", &TimeToLive::LifeTime).method("DestroyGO", &TimeToLive::DestroyGO);
    }
};

}  // namespace game
