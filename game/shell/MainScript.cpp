/*
 * Runs a level's countdown and ends the fight when it reaches zero. The start step takes the limit
 * for the level held in StaticVariables and arms the clock; each frame then subtracts the frame
 * time, rewrites the label and, at zero, carries out the time-up step once. Time_Addi_Stopper is
 * the shared switch: TimeAttackMatch clears it through Add_Play on a knock-out and reads it to
 * tell whether a win came in time.
 */
#include "game/shell/MainScript.h"

#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "game/flow/startmission.h"
#include "game/shell/StaticVariables.h"
#include "game/shell/TimeAttackSettings.h"

namespace game {

// Levels count from 1 and the table from 0, so level 3 reads entry 2, 135 s. MaxLevels is 0 until
// something sets it, which ends in the warning and 110 s.
float MainScript::levelTime(int level) {
    if (level >= 1 && level <= static_cast<int>(kLevelTimes.size())) return kLevelTimes[static_cast<std::size_t>(level - 1)];
    engine::Log::warning("level " + std::to_string(level) + " has no time limit; it gets " +
                         std::to_string(static_cast<int>(kLevelTimes[0])) + " s");
    return kLevelTimes[0];
}

std::string MainScript::ToDualDigit(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

// Both parts are cut, not rounded: 110.9 gives 110 / 60 = 1 and a remainder of 50, shown as "01 :
// 50".
std::string MainScript::ToHourseMinutesSeconds(float x) {
    const int whole = static_cast<int>(std::trunc(x));
    return ToDualDigit(whole / 60) + " : " + ToDualDigit(static_cast<int>(std::trunc(std::fmod(x, 60.f))));
}

void MainScript::onStart() {
    // Full volume unless the player muted the game.
    TimeAttackSettings::apply(services());
    Time_Addi_Stopper = true;
    if (engine::Object* panel = Time_Up.get()) panel->setActive(false);
    time().setScale(1.f);
    StaticVariables::reset();
    targetTime = levelTime(StaticVariables::MaxLevels);
}

void MainScript::onFrame() {
    // Once disarmed by a knock-out the clock stands still on the time the level was won in.
    if (Time_Addi_Stopper) targetTime -= time().delta();
    if (TimeText) TimeText->text = ToHourseMinutesSeconds(targetTime);
    if (targetTime > 0.f || !Time_Addi_Stopper) return;
    // A long frame can overshoot to, say, -2, which the label has just shown as "00 : 0-2"; the
    // clamp and the second write replace it with zeros.
    targetTime = 0.f;
    if (TimeText) TimeText->text = ToHourseMinutesSeconds(targetTime);
    if (engine::Object* panel = Time_Up.get()) panel->setActive(true);
    if (!ChotaRCC)
        if (engine::Object* player = objects().findWithTag("Player")) ChotaRCC = player->ref();
    if (engine::Object* player = ChotaRCC.get()) player->setActive(false);
    if (engine::Object* button = pause_Button.get()) button->setActive(false);
    // With the switch still set, the next frame would find the time at zero and run this block
    // again.
    Time_Addi_Stopper = false;
    // The time-up panel is open: the back key closes it rather than pausing the frozen fight.
    startmission::again = true;
    TimeAttackSettings::setListenerVolume(services(), 0.f);
    time().setScale(0.f);
}

void MainScript::Add_Play() { Time_Addi_Stopper = false; }

void MainScript::describe(engine::Describe<MainScript>& d) {
    using Self = MainScript;
    d.field("ChotaRCC", &Self::ChotaRCC)
        .field("TimeText", &Self::TimeText)
        .field("pause_Button", &Self::pause_Button)
        .field("Time_Addi_Stopper", &Self::Time_Addi_Stopper)
        .field("Time_Up", &Self::Time_Up)
        .method("Add_Play", &Self::Add_Play);
}

}  // namespace game
