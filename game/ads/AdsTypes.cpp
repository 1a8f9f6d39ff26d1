#include "game/ads/AdsTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/UiTypes.h"
#include "game/ads/AdsScript.h"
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
}

}  // namespace game
