#pragma once
// The start of the free-mode screen: the clock runs and the menu music plays.
#include "engine/core/Component.h"
#include "game/shell/AudioScript.h"

namespace game {

class Fee_Mode_GamePlay_Script : public engine::Component {
public:
    engine::Ref<AudioScript> audio_Obj;

    void onStart() override;

    static void describe(engine::Describe<Fee_Mode_GamePlay_Script>& d);
};

}  // namespace game
