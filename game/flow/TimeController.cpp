/*
 * Counts a level's time down and opens the time's-up dialog once it drops below zero. onStart
 * picks the limit by the scene's build index and clears the two static flags, which would
 * otherwise carry over from the previous level; onFrame then does the counting, and Pasue stops
 * it.
 */
#include "game/flow/TimeController.h"

#include <cmath>

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/core/WorldScenes.h"
#include "game/flow/GameDialogs.h"

namespace game {
namespace {

void show(const engine::ObjectRef& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

// The dialogs on that object, or else the scene's.
GameDialogs* dialogsOn(engine::WorldObjects& objects, engine::Object* object) {
    // An object without dialogs of its own falls through to the scene-wide search, which may also
    // find none, so callers check for null.
    if (object)
        if (auto* dialogs = object->component<GameDialogs>()) return dialogs;
    return objects.find<GameDialogs>();
}

}  // namespace

int TimeController::levelTime(const std::vector<int>& table, int buildIndex) {
    // An entry of 0 or less counts as missing, like an index outside the table. With the default
    // table, index 12 gives 20 s and index 13 gives the default.
    if (buildIndex >= 0 && buildIndex < static_cast<int>(table.size()) && table[static_cast<std::size_t>(buildIndex)] > 0)
        return table[static_cast<std::size_t>(buildIndex)];
    engine::Log::warning("no level time for build index " + std::to_string(buildIndex) + "; the level gets " +
                         std::to_string(kDefaultLevelTime) + " s");
    return kDefaultLevelTime;
}

void TimeController::onStart() {
    if (auto* source = component<engine::SoundEmitter>()) source->setLoop(true);
    timeToCompleteLevel = static_cast<float>(levelTime(timeToCompleteLevels, scenes().activeSceneIndex()));
    isTimeOver = false;
    isGamePaused = false;
}

std::string TimeController::display(float secondsLeft) {
    // Fractions are cut off: 65.9 s gives 65 % 60 = 5 and 1 whole minute, shown as "01:05".
    const int s = static_cast<int>(secondsLeft) % 60;
    const int m = static_cast<int>(std::fabs(secondsLeft / 60.f));
    return "0" + std::to_string(m) + ":" + (s <= 9 ? "0" : "") + std::to_string(s);
}

void TimeController::onFrame() {
    // The label shows the time from before this frame's step. Once the time left is below zero it
    // is no longer reduced.
    const float t = timeToCompleteLevel;
    if (t >= 0.f && !isGamePaused) timeToCompleteLevel -= time().delta();
    if (timeToCompleteLevel < 0.f && !isTimeOver) {
        if (GameDialogs* dialogs = dialogsOn(objects(), objects().findWithTag("MainCamera"))) dialogs->Dia_TimesUp();
        // Set even when no dialogs were found, so the search does not run again each frame.
        isTimeOver = true;
    }
    if (timeTM) timeTM->text = display(t);
}

void TimeController::Pasue() {
    if (GameDialogs* own = component<GameDialogs>()) own->Dia_Paused(true);
    // This flag stops the countdown in onFrame; the time scale below freezes what else runs on
    // scaled time.
    isGamePaused = true;
    show(buttonPaused, false);
    show(GameControls, false);
    if (GameDialogs* dialogs = dialogsOn(objects(), objects().findObject("Main Camera"))) dialogs->ClearUI();
    show(zoomSprite, false);
    time().setScale(0.f);
}

void TimeController::describe(engine::Describe<TimeController>& d) {
    using Self = TimeController;
    d.field("timeTM", &Self::timeTM)
        .field("timeToCompleteLevels", &Self::timeToCompleteLevels)
        .field("timeToCompleteLevel", &Self::timeToCompleteLevel)
        .field("buttonPaused", &Self::buttonPaused)
        .field("zoomSprite", &Self::zoomSprite)
        .field("GameControls", &Self::GameControls)
        .method("Pasue", &Self::Pasue);
}

}  // namespace game
