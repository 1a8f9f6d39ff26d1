#pragma once
// On a panel: when the panel goes away, the two top banner stacks go with it.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class BannerHideCall : public engine::Component {
public:
    void onDisable() override;
    static void describe(engine::Describe<BannerHideCall>&) {}
};

}  // namespace game
