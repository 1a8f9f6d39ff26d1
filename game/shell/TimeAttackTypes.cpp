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
    auto& types = engine::TypeRegistry::global();
    types.add<Splash_To_Main_Script>("Splash_To_Main_Script");
    types.add<TimeAttackMenu>("TimeAttackMenu");
    types.add<Mode_Selection_Script>("Mode_Selection_Script");
    types.add<Fee_Mode_GamePlay_Script>("Fee_Mode_GamePlay_Script");
    types.add<Level_Selection_Script>("Level_Selection_Script");
    types.add<FreeModeSelection>("FreeModeSelection");
    types.add<MainScript>("MainScript");
    types.add<TimeAttackMatch>("TimeAttackMatch");
    types.add<BackKey>("BackKey");
}

}  // namespace game
