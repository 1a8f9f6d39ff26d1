#pragma once
// Blinks a set of parts, faster and faster, then hides them: for objects on their way out.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class FlickerEffect : public engine::Component {
public:
    float pauzeBeforeStart = 1.3f;
    float flickerSpeedStart = 15.f;
    float flickerSpeedEnd = 35.f;
    float Duration = 2.f;
    bool DestroyOnFinish = false;
    std::vector<engine::ObjectRef> GFX;

    void onStart() override;
    // The blink frequency at progress t (0 … 1).
    float frequencyAt(float t) const;

    static void describe(engine::Describe<FlickerEffect>& d);

private:
    engine::Sequence flicker();
    void showAll(bool visible);
};

}  // namespace game
