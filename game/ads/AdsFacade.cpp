#include "game/ads/AdsFacade.h"

#include "game/ads/AdsScript.h"

namespace game {

namespace {

// Runs one placement operation on the orchestrator when it exists; looked up again for every
// call, since a placement operation may end in code that changes what exists.
template <class Operation>
void forward(Operation operation) {
    if (AdsScript* ads = AdsScript::instance.get()) (ads->*operation)();
}

}  // namespace

bool AdsFacade::orchestratorPresent() { return AdsScript::instance.alive(); }

void AdsFacade::showBanner() { forward(&AdsScript::Show_TopLeftB); }
void AdsFacade::showBanner2() { forward(&AdsScript::Show_TopRightB); }
void AdsFacade::showBigBanner() { forward(&AdsScript::Show_TopLeftLargeB); }
void AdsFacade::showBigBanner_TopLeft() { forward(&AdsScript::Show_TopLeftLargeB); }
void AdsFacade::showBigBanner_BottomLeft() { forward(&AdsScript::Show_BottomLeftLargeB); }
void AdsFacade::hideBanner() { forward(&AdsScript::Hide_TopLeftB); }

void AdsFacade::hideBanner2() {
    forward(&AdsScript::Hide_BottomLeftB);
    forward(&AdsScript::Hide_TopRightB);
}

void AdsFacade::hideBigBanner() {
    forward(&AdsScript::Hide_TopLeftLargeB);
    forward(&AdsScript::Hide_TopRightLargeB);
    forward(&AdsScript::Hide_BottomLeftLargeB);
    forward(&AdsScript::Hide_BottomRightLargeB);
}

void AdsFacade::showAd(const std::string&) { forward(&AdsScript::Show_Interstitial); }
void AdsFacade::ShowRewardedVideo(const std::string&) { forward(&AdsScript::Show_Rewarded); }
void AdsFacade::showRewardVideo(const std::string&) { forward(&AdsScript::Show_Rewarded); }
void AdsFacade::loadRewardedVideo(const std::string&) {}
void AdsFacade::reportApplicationOpen() {}
void AdsFacade::showLogs(bool) {}

}  // namespace game
