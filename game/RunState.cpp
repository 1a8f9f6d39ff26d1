#include "game/RunState.h"

#include "game/ads/AdsFacade.h"
#include "game/ads/AdsScript.h"
#include "game/ads/Analytics.h"
#include "game/ads/FallbackAdLoad.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/InputManager.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/decor/DestroyController.h"
#include "game/decor/lightEnabler.h"
#include "game/flow/HealthBar.h"
#include "game/flow/LabSwitch.h"
#include "game/flow/StartMissionGame.h"
#include "game/flow/TimeController.h"
#include "game/flow/enemyDisable_EG12.h"
#include "game/flow/startmission.h"
#include "game/opponents/ChangeCam_EG12.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/Opponents_EG12.h"
#include "game/shell/CharSelection_myown.h"
#include "game/shell/CharacterSelect_EG12.h"
#include "game/shell/FreeModeChoice.h"
#include "game/shell/MainMenu_ZA12.h"
#include "game/shell/MainScript.h"
#include "game/shell/PPSCRIPT.h"
#include "game/shell/Singleton_Cls.h"
#include "game/shell/StaticVariables.h"

namespace game {

void resetRunState() {
    // The fighting core.
    GlobalPlayerData::Player1Prefab = {};
    GlobalPlayerData::PlayerHUDPortrait.clear();
    GlobalAudioPlayer::audioPlayer.reset();
    InputManager::defendKeyDown = false;
    PlayerSpawn_sh12::instance.reset();

    // Opponents and camera.
    EnemyManager::enemyList.clear();
    EnemyManager::enemiesAttackingPlayer.clear();
    EnemyManager::activeEnemies.clear();
    Opponents_EG12::Opponent.reset();
    ChangeCam_EG12::instance.reset();

    // Match flow: the ad pacing counts from the first call of the run.
    HealthBar::instance.reset();
    enemyDisable_EG12::instance.reset();
    enemyDisable_EG12::show_even_ad = 1;
    StartMissionGame::showad = false;
    LabSwitch::onForRun = false;

    // Menus.
    PPSCRIPT::agreedThisRun = false;
    MainMenu_ZA12::BundleIdentifier.clear();
    CharSelection_myown::ins_char.reset();
    CharacterSelect_EG12::instance.reset();
    StaticVariables::soundsEnabled = true;
    StaticVariables::MaxLevels = 0;
    Singleton_Cls::Instance().Sound_Mode = 0;
    Singleton_Cls::Instance().quality_Integer = 0;

    // Time Attack and the countdown fights.
    FreeModeChoice::reset();
    MainScript::targetTime = 0.f;
    TimeController::isTimeOver = false;
    TimeController::isGamePaused = false;
    startmission::again = false;

    // Decoration.
    lightEnabler::lightAlter = false;
    DestroyController::endSlowMotion = false;
    DestroyController::canPlayerAttack = false;

    // The ads: no orchestrator or second network until the start-up scene makes them again,
    // and no screen still waiting for a rewarded video.
    AdsScript::instance.reset();
    FallbackAdLoad::instance.reset();
    for (RewardedVideoEvent* completed :
         {&FallbackAdLoad::onRewardedVideoAdCompletedEvent, &FallbackAdLoad::onRewardedVideoAdCompletedEvent2,
          &FallbackAdLoad::onRewardedVideoAdCompletedEvent3, &FallbackAdLoad::onRewardedVideoAdCompletedEvent4,
          &FallbackAdLoad::onRewardedVideoAdCompletedEvent5, &FallbackAdLoad::onRewardedVideoAdCompletedEvent6})
        completed->clear();
    AdsFacade::_interstitialOnGpEndId.clear();
    AdsFacade::_SingleVSMultiplayerId.clear();

    // Analytics go nowhere until the services connect them again.
    Analytics::disconnect();
}

}  // namespace game
