#include "game/ads/large_Banner_Right.h"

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

}  // namespace game
