/*
 * Compares the image with the globally chosen portrait every frame, falling back to the sprite
 * saved at creation.
 */
#include "game/flow/HUDPlayerPortrait.h"

#include "engine/core/Describe.h"
#include "game/core/GlobalPlayerData.h"

namespace game {

void HUDPlayerPortrait::onCreate() {
    if (playerPortrait) ownSprite_ = playerPortrait->sprite;
}

void HUDPlayerPortrait::onFrame() {
    if (!playerPortrait) return;
    const std::string& chosen = GlobalPlayerData::PlayerHUDPortrait;
    const std::string& wanted = chosen.empty() ? ownSprite_ : chosen;
    // Written only on a difference, so an unchanged portrait costs just a string comparison.
    if (playerPortrait->sprite != wanted) playerPortrait->sprite = wanted;
}

void HUDPlayerPortrait::describe(engine::Describe<HUDPlayerPortrait>& d) {
    d.field("playerPortrait", &HUDPlayerPortrait::playerPortrait);
}

}  // namespace game
