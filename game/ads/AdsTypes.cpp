/*
 * Makes the ad components known to the global type registry, in one call that first registers the
 * UI types they refer to. A component added to this group needs both its include and its own
 * ENGINE_REGISTER line here.
 */
#include "game/ads/AdsTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/UiTypes.h"
#include "game/ads/AdsFacade.h"
#include "game/ads/AdsScript.h"
#include "game/ads/BannerHideCall.h"
#include "game/ads/FallbackAdLoad.h"
#include "game/ads/GameStartScript.h"
#include "game/ads/Healthbar_NativeAd.h"
#include "game/ads/MiniAd_Hide.h"
#include "game/ads/SHow_Rvdo.h"
#include "game/ads/ShowLoadingPanel.h"
#include "game/ads/ignoretimescaleee.h"
#include "game/ads/large_Banner_Right.h"
#include "game/ads/Analytics_Ini.h"
#include "game/ads/StartupScreen.h"

namespace game {

void registerAdsTypes() {
    // The widgets the loading screen points at must be known by their names first.
    engine::registerUiTypes();
    auto& r = engine::TypeRegistry::global();
    ENGINE_REGISTER(r, AdsScript);
    ENGINE_REGISTER(r, Analytics_Ini);
    ENGINE_REGISTER(r, StartupScreen);
    ENGINE_REGISTER(r, FallbackAdLoad);
    ENGINE_REGISTER(r, AdsFacade);
    ENGINE_REGISTER(r, BannerHideCall);
    ENGINE_REGISTER(r, large_Banner_Right);
    ENGINE_REGISTER(r, ignoretimescaleee);
    ENGINE_REGISTER(r, SHow_Rvdo);
    ENGINE_REGISTER(r, MiniAd_Hide);
    ENGINE_REGISTER(r, Healthbar_NativeAd);
    // No include above bears this name, so the type is declared through one of the other headers.
    ENGINE_REGISTER(r, Healthbar_NativeAd_AG);
    ENGINE_REGISTER(r, GameStartScript);
    ENGINE_REGISTER(r, ShowLoadingPanel);
}

}  // namespace game
