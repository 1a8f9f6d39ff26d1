#include "game/shell/Fee_Mode_GamePlay_Script.h"

#include "game/shell/TimeAttackSettings.h"

namespace game {

void Fee_Mode_GamePlay_Script::onStart() {
    time().setScale(1.f);
    audio_Obj = TimeAttackSettings::menuSounds(world());
    if (audio_Obj) audio_Obj->playMusic(-1);
}

}  // namespace game
