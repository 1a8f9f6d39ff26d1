/*
 * Asks the ad facade for an ad whenever the component is enabled.
 */
#include "game/ads/ignoretimescaleee.h"

#include "game/ads/AdsFacade.h"

namespace game {

void ignoretimescaleee::onEnable() { AdsFacade::showAd(AdsFacade::_interstitialOnGpEndId); }

}  // namespace game
