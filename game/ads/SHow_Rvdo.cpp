#include "game/ads/SHow_Rvdo.h"

#include "engine/platform/Platform.h"
#include "game/ads/AdsFacade.h"

namespace game {

void SHow_Rvdo::Show_video() {
    if (engine::Platform::platformName() != "Android") return;
    AdsFacade::ShowRewardedVideo(AdsFacade::_interstitialOnGpEndId);
    AdsFacade::loadRewardedVideo(AdsFacade::_interstitialOnGpEndId);
}

}  // namespace game
