/*
 * Decides whether a starting fight gets the training lab's overlay. The run-wide flag and the
 * stored setting are combined with "or", so clearing the setting leaves the lab on in a run
 * started with the flag. The setting is read from the preference store at each call, so a change
 * takes effect at the next onStart.
 */
#include "game/flow/LabSwitch.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/PrefKeys.h"
#include "game/flow/TrainingLab.h"

namespace game {

void LabSwitch::describe(engine::Describe<LabSwitch>&) {}

bool LabSwitch::setting(engine::Services& services) {
    // Without a preference store, or with a value other than 1, the setting reads as off.
    const auto* prefs = services.get<engine::PreferenceStore>();
    return prefs && prefs->getInt(prefkeys::TrainingLab) == 1;
}

void LabSwitch::setSetting(engine::Services& services, bool on) {
    if (auto* prefs = services.get<engine::PreferenceStore>()) prefs->setInt(prefkeys::TrainingLab, on ? 1 : 0);
}

bool LabSwitch::isOn(engine::Services& services) { return onForRun || setting(services); }

void LabSwitch::onStart() {
    // The search keeps a scene that already holds a lab from getting a second overlay.
    if (!isOn(services()) || objects().find<TrainingLab>()) return;
    const auto source = resources().findTemplate(kTemplate);
    if (!source) {
        engine::Log::error(std::string("the training lab is switched on but its template '") + kTemplate + "' is missing");
        return;
    }
    objects().instantiate(*source, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    engine::Log::info("training lab: on in this fight (F1 or LAB shows and hides it)");
}

}  // namespace game
