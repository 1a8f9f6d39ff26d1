/*
 * Puts the time scale back to 1, then looks up the menu's sounds and starts music -1 on them;
 * without them no music is requested.
 */
#include "game/shell/Fee_Mode_GamePlay_Script.h"

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "game/shell/TimeAttackSettings.h"

namespace game {

void Fee_Mode_GamePlay_Script::onStart() {
    time().setScale(1.f);
    audio_Obj = TimeAttackSettings::menuSounds(objects());
    if (audio_Obj) audio_Obj->playMusic(-1);
}

void Fee_Mode_GamePlay_Script::describe(engine::Describe<Fee_Mode_GamePlay_Script>& d) {
    d.field("audio_Obj", &Fee_Mode_GamePlay_Script::audio_Obj);
}

}  // namespace game
