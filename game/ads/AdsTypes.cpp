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
    r.add<AdsScript>("AdsScript");
    r.add<Analytics_Ini>("Analytics_Ini");
    r.add<StartupScreen>("StartupScreen");
    r.add<FallbackAdLoad>("FallbackAdLoad");
    r.add<AdsFacade>("AdsFacade");
    r.add<BannerHideCall>("BannerHideCall");
    r.add<large_Banner_Right>("large_Banner_Right");
    r.add<ignoretimescaleee>("ignoretimescaleee");
    r.add<SHow_Rvdo>("SHow_Rvdo");
    r.add<MiniAd_Hide>("MiniAd_Hide");
    r.add<Healthbar_NativeAd>("Healthbar_NativeAd");
    r.add<Healthbar_NativeAd_AG>("Healthbar_NativeAd_AG");
    r.add<GameStartScript>("GameStartScript");
    r.add<ShowLoadingPanel>("ShowLoadingPanel");
}

}  // namespace game
