#pragma once
// On a panel: each time it opens, an interstitial through the ad facade.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class ignoretimescaleee : public engine::Component {
public:
    void onEnable() override;
    static void describe(engine::Describe<ignoretimescaleee>&) {}
};

}  // namespace game
