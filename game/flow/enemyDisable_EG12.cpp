/*
 * Handles the buttons of the fight's pause, result and fighter-selection panels, and the ad
 * banners that go with them. Pausing and choosing a fighter stop the enemies' AIs, and resuming or
 * continuing starts them again; the clock is touched only by restart, which sets it to 1. Restart
 * and home run in delayed steps that callLater starts by method name, while next saves progress
 * and loads at once. An empty panel reference just skips its step.
 */
#include "game/flow/enemyDisable_EG12.h"

#include <cctype>
#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsFacade.h"
#include "game/ads/Analytics.h"
#include "game/core/GlobalPlayerData.h"
#include "game/core/PlayerSpawn_sh12.h"
#include "game/core/PrefKeys.h"
#include "game/flow/GameOverScrn_myown.h"
#include "game/flow/HealthBar.h"
#include "game/flow/UICharSelectionPortrait.h"
#include "game/opponents/ChangeCam_EG12.h"
#include "game/opponents/EnemyManager.h"

namespace game {

namespace {
void show(const engine::ObjectRef& o, bool visible) {
    if (o) o->setActive(visible);
}

// Without a preference store the answer is 0, so a switch tested against 1 reads as off.
int readInt(engine::Services& services, const char* key) {
    auto* prefs = services.get<engine::PreferenceStore>();
    return prefs ? prefs->getInt(key) : 0;
}
}  // namespace

void enemyDisable_EG12::onCreate() { instance = this; }

// Accepts a whole number with blanks around it and a leading plus, which from_chars would refuse
// by itself. " +3 " gives 3; "3x", an empty text and a number too large for int give nothing.
std::optional<int> enemyDisable_EG12::parseAdPacing(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char, which bytes beyond ASCII can be.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Swaps the banners, then uses a call counter to decide whether the loading panel opens this time.
void enemyDisable_EG12::Loadinggg() {
    AdsFacade::showBanner2();
    AdsFacade::showBigBanner();
    AdsFacade::hideBanner();

    const auto* prefs = services().get<engine::PreferenceStore>();
    const std::string text = prefs ? prefs->getString(prefkeys::ShowAdAfterLevel) : std::string();
    // Empty (nothing fetched yet, or the key missing remotely) or not a number: pacing off,
    // as a "0" would have it. The pause panel and the result screen carry on regardless.
    const std::optional<int> parsed = parseAdPacing(text);
    if (!parsed && !text.empty())
        engine::Log::warning("\"ShowAdAfterLevel\" is not a whole number ('" + text + "'): the ad loading panel stays off");
    const int n = parsed.value_or(0);
    // With n = 3, counter values 0, 1, 2, 3 leave 0, 1, 2, 0, so the panel opens on every third
    // call. Zero cannot be a divisor; the counter then stands for the remainder itself.
    const int r = n == 0 ? show_even_ad : show_even_ad % n;
    engine::Log::info("Show Even Ad remainder=" + std::to_string(r));
    if (r == 0 && Loadingpanelll) {
        Loadingpanelll->setActive(true);
        if (auto* animator = Loadingpanelll->component<engine::Animator>()) {
            animator->setEnabled(false);
            animator->setEnabled(true);
            animator->play("adcall");
        }
        // First of two timers: showAddd comes after 2 s and schedules the hiding 2 s later, so the
        // panel stays up about 4 s.
        callLater("showAddd", 2.f);
    }
    // Counts calls, not panels shown, so it also advances when the panel stays closed.
    ++show_even_ad;
}

void enemyDisable_EG12::showAddd() { callLater("HideLoadingpanellll", 2.f); }

void enemyDisable_EG12::HideLoadingpanellll() { show(Loadingpanelll, false); }

// Holds the enemies through their AIs and leaves the time scale alone.
void enemyDisable_EG12::onClickPause() {
    Loadinggg();
    show(pausePanel, true);
    EnemyManager::DisableAllEnemyAIs();
    engine::Log::info("SBB DP");
    if (readInt(services(), prefkeys::EnableDelayForbuttonsOnDialogs) == 1) {
        // The dialog's buttons come in late through the animation on "Outer".
        engine::Object* outer = pausePanel ? pausePanel->findDescendant("Outer") : nullptr;
        // Looks inside the pause panel first, because the wider search by name could find another
        // object called "Outer".
        if (!outer) outer = objects().findObject("Outer");
        outerr = outer ? outer->ref() : engine::ObjectRef();
        if (outer)
            if (auto* animator = outer->component<engine::Animator>()) animator->setEnabled(true);
    }
}

void enemyDisable_EG12::onClickResume() {
    AdsFacade::showBanner();
    AdsFacade::hideBanner2();
    AdsFacade::hideBigBanner();
    engine::Log::info("HBB Bresume");
    show(pausePanel, false);
    EnemyManager::EnableAllEnemyAIs();
}

// Starts a chain: restart1 follows after 0.5 s, and Text 2 s after that, about 2.5 s from the
// click.
void enemyDisable_EG12::onClickRestart() {
    time().setScale(1.f);
    engine::Log::info("HBB BR");
    callLater("restart1", 0.5f);
}

// Without a Script no level restarts, but the round text is still scheduled and the panels still
// close.
void enemyDisable_EG12::restart1() {
    if (Script) Script->RestartLevel();
    callLater("Text", 2.f);
    hidePanels();
}

void enemyDisable_EG12::Text() {
    if (HealthBar::instance) HealthBar::instance->RoundText();
}

void enemyDisable_EG12::onClickHome() {
    AdsFacade::hideBigBanner();
    AdsFacade::hideBanner2();
    engine::Log::info("HBB BM");
    callLater("home1", 0.5f);
}

// Also hides the pause button, touch controls and hood, which next leaves as they are; Onwake
// brings back only the pause button.
void enemyDisable_EG12::home1() {
    scenes().loadScene(kHomeScene);
    hidePanels();
    show(buttonPause, false);
    show(touchscreen, false);
    show(hood, false);
}

void enemyDisable_EG12::next() {
    AdsFacade::hideBigBanner();
    AdsFacade::showBanner();
    AdsFacade::hideBanner2();
    engine::Log::info("HBB Bnext");
    if (auto* prefs = services().get<engine::PreferenceStore>()) {
        const int level = prefs->getInt(prefkeys::LevelNumber) + 1;
        prefs->setInt(prefkeys::LevelNumber, level);
        // Compare keeps the highest level reached, so replaying an old one neither lowers it nor
        // logs an event. From LevelNumber 4 and Compare 7, only LevelNumber changes, to 5; from 7
        // and 7, both become 8 and the event goes out.
        if (prefs->getInt(prefkeys::Compare) < level) {
            prefs->setInt(prefkeys::Compare, level);
            Analytics::LogEvent("LevelNumber", "LevelNumber", std::to_string(level));
        }
    }
    hidePanels();
    scenes().loadScene(kLevelSelectionScene);
}

// The enemies stay stopped until onClickContinue starts them again.
void enemyDisable_EG12::SelectPlayerOnRuntime() {
    EnemyManager::DisableAllEnemyAIs();
    // Only a pick made on this visit of the panel counts.
    UICharSelectionPortrait::ResetAllButtons(objects());
    show(PlayerSelectPanel, true);
}

void enemyDisable_EG12::onClickContinue() {
    // The panel's portraits only store the HUD portrait by themselves (the fighter choice is
    // the character selection screen's); the pick made here becomes the fighter to swap in.
    if (PlayerSelectPanel)
        for (auto* portrait : PlayerSelectPanel->componentsInChildren<UICharSelectionPortrait>(true))
            if (portrait->Selected && portrait->PlayerPrefab) GlobalPlayerData::Player1Prefab = portrait->PlayerPrefab;
    // With no pick in the panel, the fighter already stored is loaded again. If there is no
    // fighter or spawn point, the swap is skipped, yet the panel closes and the enemies resume.
    if (GlobalPlayerData::Player1Prefab)
        if (engine::Object* point = objects().findObject("PlayerSpawnPoint"))
            if (auto* spawn = point->component<PlayerSpawn_sh12>())
                spawn->loadNewPlayer(GlobalPlayerData::Player1Prefab);
    show(PlayerSelectPanel, false);
    EnemyManager::EnableAllEnemyAIs();
}

void enemyDisable_EG12::camera() {
    if (ChangeCam_EG12::instance) ChangeCam_EG12::instance->cameraAlternate();
}

void enemyDisable_EG12::Onwake() { show(buttonPause, true); }

void enemyDisable_EG12::hidePanels() {
    show(failPanel, false);
    show(sucessPanel, false);
    show(pausePanel, false);
}

void enemyDisable_EG12::describe(engine::Describe<enemyDisable_EG12>& d) {
    // restart1, home1, Text, showAddd and HideLoadingpanellll are listed for callLater, which is
    // given their names as strings; rename them in both places.
    d.field("pausePanel", &enemyDisable_EG12::pausePanel)
        .field("sucessPanel", &enemyDisable_EG12::sucessPanel)
        .field("failPanel", &enemyDisable_EG12::failPanel)
        .field("buttonPause", &enemyDisable_EG12::buttonPause)
        .field("Script", &enemyDisable_EG12::Script)
        .field("PlayerSelectPanel", &enemyDisable_EG12::PlayerSelectPanel)
        .field("touchscreen", &enemyDisable_EG12::touchscreen)
        .field("hood", &enemyDisable_EG12::hood)
        .field("Loadingpanelll", &enemyDisable_EG12::Loadingpanelll)
        .field("outerr", &enemyDisable_EG12::outerr)
        .method("onClickPause", &enemyDisable_EG12::onClickPause)
        .method("onClickResume", &enemyDisable_EG12::onClickResume)
        .method("onClickRestart", &enemyDisable_EG12::onClickRestart)
        .method("onClickHome", &enemyDisable_EG12::onClickHome)
        .method("next", &enemyDisable_EG12::next)
        .method("onClickContinue", &enemyDisable_EG12::onClickContinue)
        .method("SelectPlayerOnRuntime", &enemyDisable_EG12::SelectPlayerOnRuntime)
        .method("camera", &enemyDisable_EG12::camera)
        .method("Onwake", &enemyDisable_EG12::Onwake)
        .method("restart1", &enemyDisable_EG12::restart1)
        .method("home1", &enemyDisable_EG12::home1)
        .method("Text", &enemyDisable_EG12::Text)
        .method("showAddd", &enemyDisable_EG12::showAddd)
        .method("HideLoadingpanellll", &enemyDisable_EG12::HideLoadingpanellll)
        .method("Loadinggg", &enemyDisable_EG12::Loadinggg);
}

}  // namespace game
