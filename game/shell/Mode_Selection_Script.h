#pragma once
// The Time Attack mode choice: level mode (ten timed levels, one after the other) or free mode
// (any arena, any opponent).
#include "engine/core/Component.h"
#include "game/shell/AudioScript.h"

namespace game {

class Mode_Selection_Script : public engine::Component {
public:
    engine::Ref<AudioScript> audio_Obj;

    void onStart() override;

    void Level_Mode_Pressed();
    void Free_Mode_Pressed();
    void Back_Button_Pressed();

    static void describe(engine::Describe<Mode_Selection_Script>& d);

private:
    void click();
};

}  // namespace game
