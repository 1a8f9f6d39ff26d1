/*
 * Holds the time scale at 0 from the popup's start until AGREE sets it back to 1. The static flag
 * is shared by all popups, so it outlives the scene that set it.
 */
#include "game/shell/PPSCRIPT.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/shell/MainMenu_ZA12.h"

namespace game {

void PPSCRIPT::onStart() {
    if (agreedThisRun) {
        // Leaving before the scale is touched matters: a hidden popup could not be agreed to, and
        // time would stay stopped.
        object().setActive(false);
        return;
    }
    time().setScale(0.f);
}

void PPSCRIPT::AGREE() {
    agreedThisRun = true;
    time().setScale(1.f);
    object().setActive(false);
}

void PPSCRIPT::PrivacyPolicy() {
    const auto* prefs = services().get<engine::PreferenceStore>();
    MainMenu_ZA12::openLink(services(), prefs ? prefs->getString(prefkeys::PrivacyPolicy) : std::string());
}

void PPSCRIPT::describe(engine::Describe<PPSCRIPT>& d) {
    d.method("AGREE", &PPSCRIPT::AGREE).method("PrivacyPolicy", &PPSCRIPT::PrivacyPolicy);
}

}  // namespace game
