/*
 * Copies, on creation and on every frame, whether the image beside this component has a sprite
 * into the active state of a close button. HideMiniAd is registered by name and switches off both
 * objects.
 */
#include "game/ads/MiniAd_Hide.h"

#include "engine/core/Describe.h"
#include "engine/ui/UiImage.h"

namespace game {

void MiniAd_Hide::syncCloseButton() {
    engine::Object* button = closebtn.get();
    if (!button) return;
    const auto* image = component<engine::UiImage>();
    const bool hasSprite = image && !image->sprite.empty();
    // Comparing first keeps setActive to real changes instead of one call a frame.
    if (button->activeSelf() != hasSprite) button->setActive(hasSprite);
}

void MiniAd_Hide::HideMiniAd() {
    object().setActive(false);
    if (engine::Object* panel = MiniADPanell.get()) panel->setActive(false);
}

void MiniAd_Hide::describe(engine::Describe<MiniAd_Hide>& d) {
    d.field("closebtn", &MiniAd_Hide::closebtn)
        .field("MiniADPanell", &MiniAd_Hide::MiniADPanell)
        .method("HideMiniAd", &MiniAd_Hide::HideMiniAd);
}

}  // namespace game
