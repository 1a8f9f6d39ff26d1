/*
 * Holds the fight at time scale 0 behind the mission dialog until TScale1 sets it to 1, and runs
 * the ad step when a result screen appears. The two ends meet in showad: onStart clears it and the
 * first result screen sets it.
 */
#include "game/flow/StartMissionGame.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdsFacade.h"
#include "game/ads/Analytics.h"
#include "game/flow/enemyDisable_EG12.h"

namespace game {

void StartMissionGame::onStart() {
    // The flag is static and outlives this component; left set, it would suppress the ad step of
    // the next match.
    showad = false;
    TScale0();
    Analytics::LogEvent("GamePlayStart", "GamePlayStart", "1");
}

void StartMissionGame::TScale0() {
    time().setScale(0.f);
    if (MissionDia) MissionDia->setActive(true);
}

void StartMissionGame::TScale1() {
    time().setScale(1.f);
    if (MissionDia) MissionDia->setActive(false);
    AdsFacade::showBanner();
    AdsFacade::hideBanner2();
    AdsFacade::hideBigBanner();
    engine::Log::info("HBB GP");
}

void StartMissionGame::ResultScreenShown(const std::string& screenName) {
    if (showad) return;
    if (screenName == "LevelComplete") {
        engine::Log::info("Sucesss/Fail Player");
        if (enemyDisable_EG12::instance) enemyDisable_EG12::instance->Loadinggg();
        showad = true;
    } else if (screenName == "GameOver") {
        engine::Log::info("Sucesss/Fail Player");
        // The banners change places here: TScale1 shows the plain one and hides the other two, and
        // a lost fight does the reverse.
        AdsFacade::showAd(AdsFacade::_interstitialOnGpEndId);
        AdsFacade::showBanner2();
        AdsFacade::showBigBanner();
        AdsFacade::hideBanner();
        showad = true;
    }
}

void StartMissionGame::describe(engine::Describe<StartMissionGame>& d) {
    d.field("MissionDia", &StartMissionGame::MissionDia)
        .method("TScale0", &StartMissionGame::TScale0)
        .method("TScale1", &StartMissionGame::TScale1)
        .method("ResultScreenShown", &StartMissionGame::resultScreenShownByName);
}

}  // namespace game
