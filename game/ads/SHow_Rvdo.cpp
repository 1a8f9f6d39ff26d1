/*
 * On Android, Show_video asks the ad facade to show a rewarded video and then to load one, both
 * under the same id.
 */
#include "game/ads/SHow_Rvdo.h"

#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdsFacade.h"

namespace game {

void SHow_Rvdo::Show_video() {
    if (engine::Platform::platformName() != "Android") return;
    AdsFacade::ShowRewardedVideo(AdsFacade::_interstitialOnGpEndId);
    AdsFacade::loadRewardedVideo(AdsFacade::_interstitialOnGpEndId);
}

void SHow_Rvdo::describe(engine::Describe<SHow_Rvdo>& d) {
    d.method("Show_video", &SHow_Rvdo::Show_video);
}

}  // namespace game
