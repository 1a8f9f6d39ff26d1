#pragma once
// The chosen fighter's portrait in the fight HUD. Until a fighter has been chosen on the
// selection screen the image keeps the sprite it was authored with.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace game {

class HUDPlayerPortrait : public engine::Component {
public:
    engine::Ref<engine::UiImage> playerPortrait;

    void onCreate() override;
    void onFrame() override;

    static void describe(engine::Describe<HUDPlayerPortrait>& d);

private:
    std::string ownSprite_;  // the authored sprite, shown again if the choice is cleared
};

}  // namespace game
