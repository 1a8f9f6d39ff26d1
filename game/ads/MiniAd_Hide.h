#pragma once
// On the image of a small promotional panel: its close button shows only while the image has
// a sprite to show, and pressing it closes the image and the panel.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace game {

class MiniAd_Hide : public engine::Component {
public:
    engine::ObjectRef closebtn;
    engine::ObjectRef MiniADPanell;

    void onCreate() override { syncCloseButton(); }
    void onFrame() override { syncCloseButton(); }
    void HideMiniAd();

    static void describe(engine::Describe<MiniAd_Hide>& d);

private:
    void syncCloseButton();
};

}  // namespace game
