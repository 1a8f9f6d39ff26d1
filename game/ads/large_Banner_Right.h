#pragma once
// On a panel: each time it opens, the bottom-left medium-rectangle stack and a full-screen ad;
// when it closes, the bottom medium rectangles go.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class large_Banner_Right : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
    void Off_btn() {}  // bound to a button; does nothing

    static void describe(engine::Describe<large_Banner_Right>& d);
};

}  // namespace game
