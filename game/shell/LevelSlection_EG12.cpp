/*
 * Unlocks the level buttons up to the stored progress and starts the fight for the one chosen. The
 * level number travels to the fight through the preference store, not through the scene load.
 * LevelSelection writes it, shows the loading panel and starts one of two delayed sequences, which
 * both end in the same scene.
 */
#include "game/shell/LevelSlection_EG12.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WorldScenes.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsFacade.h"
#include "game/ads/Analytics.h"
#include "game/core/PrefKeys.h"

namespace game {
namespace {
constexpr const char* kFightScene = "Game_myown";

// A missing store reads as 0, which means level index 0 for the progress and the Onload2 branch
// for the switch.
int storedInt(engine::Services& services, const char* key) {
    const auto* prefs = services.get<engine::PreferenceStore>();
    return prefs ? prefs->getInt(key) : 0;
}
}  // namespace

void LevelSlection_EG12::onStart() {
    // The first level is always open, even if the stored progress is damaged; progress beyond
    // the last button opens them all.
    const int open = std::max(storedInt(services(), prefkeys::Compare), 0);
    const int count = static_cast<int>(LevelNum.size());
    // The bound is inclusive because progress is a level index: a stored 2 opens buttons 0, 1 and
    // 2. Nothing is locked here, so the buttons beyond must already be locked in the scene.
    for (int i = 0; i <= open && i < count; ++i) {
        engine::UiButton* button = LevelNum[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        button->interactable = true;
        const auto& children = button->object().children();
        // The size check lets a button without a lock icon still be opened.
        if (children.size() > 1) children[1]->setActive(false);
    }
}

void LevelSlection_EG12::LevelSelection(int num) {
    Analytics::LogEvent("LevelSelection", "LevelSelection", "1");
    AdsFacade::hideBanner();
    AdsFacade::showBanner2();
    AdsFacade::showBigBanner();
    // Stored before the sequence starts, so the number is in place well before the fight scene
    // loads.
    if (auto* prefs = services().get<engine::PreferenceStore>()) prefs->setInt(prefkeys::LevelNumber, num);
    if (engine::Object* panel = loadingpanel.get()) panel->setActive(true);
    if (storedInt(services(), prefkeys::EnableDelayForLevelSelectionLoadingPanel) == 1) {
        engine::Log::info("InDelayy");
        startSequence(Onload(), "Onload");
        engine::Log::info("SBB level");
    } else {
        startSequence(Onload2(), "Onload2");
    }
}

// Takes the progress as the level index, so a stored 3 starts level index 3.
void LevelSlection_EG12::LevelSelection4LockBtn() { LevelSelection(storedInt(services(), prefkeys::Compare)); }

void LevelSlection_EG12::Back() { scenes().loadScene("CharacterSelection_myown"); }

engine::Sequence LevelSlection_EG12::Onload() {
    // The wait keeps the loading panel on view before the scene changes.
    co_await engine::seconds(kLoadDelay);
    engine::Log::info("HBB level");
    scenes().loadScene(kFightScene);
}

// The same as Onload: the remote switch only changes what is logged.
engine::Sequence LevelSlection_EG12::Onload2() {
    co_await engine::seconds(kLoadDelay);
    engine::Log::info("HBB level");
    scenes().loadScene(kFightScene);
}

void LevelSlection_EG12::describe(engine::Describe<LevelSlection_EG12>& d) {
    using Self = LevelSlection_EG12;
    d.field("loadingpanel", &Self::loadingpanel)
        .field("LevelNum", &Self::LevelNum)
        .method("LevelSelection", &Self::LevelSelection)
        .method("LevelSelection4LockBtn", &Self::LevelSelection4LockBtn)
        .method("Back", &Self::Back);
}

}  // namespace game
