#pragma once
// One named screen of the fight UI: its name and the root object that shows and hides it.
#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"

namespace game {

struct UI_Screen {
    static constexpr const char* kRecordName = "UI_Screen";

    std::string UI_Name;
    engine::ObjectRef UI_Gameobject;

    static void describe(engine::Describe<UI_Screen>& d) {
        d.field("UI_Name", &UI_Screen::UI_Name).field("UI_Gameobject", &UI_Screen::UI_Gameobject);
    }
};

}  // namespace game
