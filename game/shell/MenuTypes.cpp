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
    ENGINE_REGISTER(types, MainMenu_ZA12);
    ENGINE_REGISTER(types, PP_ZA12);
    ENGINE_REGISTER(types, PPSCRIPT);
    ENGINE_REGISTER(types, CharSelection_myown);
    ENGINE_REGISTER(types, CharacterSelect_EG12);
    ENGINE_REGISTER(types, LevelSlection_EG12);
}

}  // namespace game
