/*
 * Registers the UI types, the countdown types and then nine component types of the Time Attack
 * screens, fights and menus, so that one call covers a screen and what it refers to.
 */
#include "game/shell/TimeAttackTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/CountdownTypes.h"
#include "game/shell/BackKey.h"
#include "game/shell/Fee_Mode_GamePlay_Script.h"
#include "game/shell/FreeModeSelection.h"
#include "game/shell/Level_Selection_Script.h"
#include "game/shell/MainScript.h"
#include "game/shell/Mode_Selection_Script.h"
#include "game/shell/Splash_To_Main_Script.h"
#include "game/shell/TimeAttackMatch.h"
#include "game/shell/TimeAttackMenu.h"

namespace game {

void registerTimeAttackTypes() {
    engine::registerUiTypes();
    registerCountdownTypes();  // the dialogs and clocks these screens point at
    // There is one registry for the whole process, so what is added here is seen by whoever asks
    // it later.
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, Splash_To_Main_Script);
    ENGINE_REGISTER(types, TimeAttackMenu);
    ENGINE_REGISTER(types, Mode_Selection_Script);
    ENGINE_REGISTER(types, Fee_Mode_GamePlay_Script);
    ENGINE_REGISTER(types, Level_Selection_Script);
    ENGINE_REGISTER(types, FreeModeSelection);
    ENGINE_REGISTER(types, MainScript);
    ENGINE_REGISTER(types, TimeAttackMatch);
    ENGINE_REGISTER(types, BackKey);
}

}  // namespace game
