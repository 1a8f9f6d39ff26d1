/*
 * Enabling shows the bottom-left large banner and then an interstitial through the shared
 * AdsScript; disabling hides the bottom large banners on both sides. Without an AdsScript instance
 * neither does anything.
 */
#include "game/ads/large_Banner_Right.h"

#include "engine/core/Describe.h"
#include "game/ads/AdsScript.h"

namespace game {

void large_Banner_Right::onEnable() {
    AdsScript* ads = AdsScript::instance.get();
    if (!ads) return;
    ads->Show_BottomLeftLargeB();
    ads->Show_Interstitial();
}

void large_Banner_Right::onDisable() {
    AdsScript* ads = AdsScript::instance.get();
    if (!ads) return;
    ads->Hide_BottomRightLargeB();
    ads->Hide_BottomLeftLargeB();
}

void large_Banner_Right::describe(engine::Describe<large_Banner_Right>& d) {
    d.method("Off_btn", &large_Banner_Right::Off_btn);
}

}  // namespace game
