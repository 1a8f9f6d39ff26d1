#pragma once
// Removes its object a while after it starts: effects, debris, spent projectiles. An effect
// of the effect pool is put back to rest instead, and restarted when it is shown again.
#include "engine/core/Component.h"

namespace game {

class TimeToLive : public engine::Component {
public:
    float LifeTime = 1.f;

    void onStart() override { callLater("DestroyGO", LifeTime); }
    void DestroyGO();
    void restart() {
        cancelCalls("DestroyGO");
        callLater("DestroyGO", LifeTime);
    }

    static void describe(engine::Describe<TimeToLive>& d);
};

}  // namespace game
