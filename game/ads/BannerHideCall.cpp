/*
 * Hides both top banner stacks through AdsScript::instance on disable; without an orchestrator it
 * does nothing.
 */
#include "game/ads/BannerHideCall.h"

#include "engine/core/Log.h"
#include "game/ads/AdsScript.h"

namespace game {

void BannerHideCall::onDisable() {
    AdsScript* ads = AdsScript::instance.get();
    if (!ads) return;
    ads->Hide_TopRightB();
    ads->Hide_TopLeftB();
    engine::Log::info("Banner Hide");
}

}  // namespace game
