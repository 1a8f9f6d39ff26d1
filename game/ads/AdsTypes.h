#pragma once
namespace game {
// The ad orchestrator's start-up, its loading screen and analytics.
void registerAdsTypes();
}  // namespace game
