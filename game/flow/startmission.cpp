/*
 * Runs a repeating cycle of play, countdown and panel. StartMission and onResumeComercial each
 * schedule comercialTime, which sets checking; onFrame then counts down, opens the panel and
 * clears checking, so the next break waits for onResumeComercial.
 */
#include "game/flow/startmission.h"

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "game/flow/GameDialogs.h"

namespace game {
namespace {

void show(const engine::ObjectRef& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

}  // namespace

void startmission::onStart() { timeToCompleteLevel = kBreakCountdown; }

void startmission::StartMission() {
    show(missionDialoge, false);
    show(pauseButton, true);
    show(gamecontrols, true);
    engine::Object* camera = objects().findObject("Main Camera (1)");
    GameDialogs* dialogs = camera ? camera->component<GameDialogs>() : nullptr;
    // Falls back to a search of the whole scene, so a camera that is renamed or lacks the
    // component does not by itself keep ShowUI from being called.
    if (!dialogs) dialogs = objects().find<GameDialogs>();
    if (dialogs) dialogs->ShowUI();
    callLater("comercialTime", kPlayBetweenBreaks);
}

void startmission::comercialTime() {
    if (text1) text1->setEnabled(true);
    // No countdown second is -1, so the first frame always writes the label.
    shownSeconds_ = -1;
    timeToCompleteLevel = kBreakCountdown;
    checking = true;
}

// The casts drop the fraction: 65.4 gives m = 1 and s = 5, shown as "01:05". The minutes' leading
// zero is a literal, so two digits hold only below 600 s.
std::string startmission::countdownText(float secondsLeft) {
    const int m = static_cast<int>(secondsLeft / 60.f);
    const int s = static_cast<int>(secondsLeft) % 60;
    return "Time remaining to load the comercial 0" + std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void startmission::onFrame() {
    if (!checking) return;
    // Taken before the subtraction, so the label opens on 6 and does not go negative on the frame
    // that ends the countdown.
    const float before = timeToCompleteLevel;
    if (timeToCompleteLevel >= 0.f) timeToCompleteLevel -= time().delta();
    if (timeToCompleteLevel < 0.f) {
        show(ComercialPanel, true);
        show(gamecontrols, false);
        checking = false;
    }
    // The label changes once a second; building its text every frame would allocate every frame.
    const int shown = static_cast<int>(before);
    if (text1 && shown != shownSeconds_) {
        shownSeconds_ = shown;
        text1->text = countdownText(before);
    }
}

void startmission::onResumeComercial() {
    show(ComercialPanel, false);
    show(gamecontrols, true);
    if (text1) text1->setEnabled(false);
    // The 174 s run from the dismissal, however long the panel stayed open.
    callLater("comercialTime", kPlayBetweenBreaks);
}

void startmission::describe(engine::Describe<startmission>& d) {
    using Self = startmission;
    d.field("ComercialPanel", &Self::ComercialPanel)
        .field("gamecontrols", &Self::gamecontrols)
        .field("missionDialoge", &Self::missionDialoge)
        .field("timeToCompleteLevel", &Self::timeToCompleteLevel)
        .field("text1", &Self::text1)
        .field("checking", &Self::checking)
        .field("pauseButton", &Self::pauseButton)
        .method("StartMission", &Self::StartMission)
        .method("comercialTime", &Self::comercialTime)
        .method("onResumeComercial", &Self::onResumeComercial);
}

}  // namespace game
