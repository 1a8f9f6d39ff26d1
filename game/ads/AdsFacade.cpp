#include "game/ads/AdsFacade.h"

// Each operation will forward to the orchestrator when orchestratorPresent() — until the
// orchestrator is built there is nothing to forward to, which the facade's rules treat like
// the first seconds after launch: the request is dropped.
namespace game {

void AdsFacade::showBanner() {}
void AdsFacade::showBanner2() {}
void AdsFacade::showBigBanner() {}
void AdsFacade::showBigBanner_TopLeft() {}
void AdsFacade::showBigBanner_BottomLeft() {}
void AdsFacade::hideBanner() {}
void AdsFacade::hideBanner2() {}
void AdsFacade::hideBigBanner() {}
void AdsFacade::showAd(const std::string&) {}
void AdsFacade::ShowRewardedVideo(const std::string&) {}
void AdsFacade::showRewardVideo(const std::string&) {}
void AdsFacade::loadRewardedVideo(const std::string&) {}
void AdsFacade::reportApplicationOpen() {}
void AdsFacade::showLogs(bool) {}

}  // namespace game
