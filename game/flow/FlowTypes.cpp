#include "game/flow/FlowTypes.h"

#include "engine/ui/UiTypes.h"
#include "game/core/FPSCounter.h"
#include "game/flow/ButtonFlicker.h"
#include "game/flow/UICharSelectionPortrait.h"
#include "game/flow/UIFader.h"
#include "game/flow/UIHelpText.h"
#include "game/flow/UIManager_agwrhone.h"

namespace game {

void registerFlowTypes() {
    // The widgets these components point at must be known by their names first.
    engine::registerUiTypes();
    auto& r = engine::TypeRegistry::global();
    ENGINE_REGISTER(r, UIFader);
    ENGINE_REGISTER(r, UIManager_agwrhone);
    ENGINE_REGISTER(r, ButtonFlicker);
    ENGINE_REGISTER(r, UIHelpText);
    ENGINE_REGISTER(r, FPSCounter);
    ENGINE_REGISTER(r, UICharSelectionPortrait);
}

}  // namespace game
