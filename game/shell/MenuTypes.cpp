#include "game/shell/MenuTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiTypes.h"
#include "game/shell/CharSelection_myown.h"
#include "game/shell/CharacterSelect_EG12.h"
#include "game/shell/LevelSlection_EG12.h"
#include "game/shell/MainMenu_ZA12.h"
#include "game/shell/PPSCRIPT.h"
#include "game/shell/PP_ZA12.h"

namespace game {

void registerMenuTypes() {
    // The widgets and sounds these screens point at must be known by their names first.
    engine::registerUiTypes();
    engine::registerAudioTypes();
    auto& types = engine::TypeRegistry::global();
    types.add<MainMenu_ZA12>("MainMenu_ZA12");
    types.add<PP_ZA12>("PP_ZA12");
    types.add<PPSCRIPT>("PPSCRIPT");
    types.add<CharSelection_myown>("CharSelection_myown");
    types.add<CharacterSelect_EG12>("CharacterSelect_EG12");
    types.add<LevelSlection_EG12>("LevelSlection_EG12");
}

}  // namespace game
