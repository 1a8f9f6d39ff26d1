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
    r.add<UIFader>("UIFader");
    r.add<UIManager_agwrhone>("UIManager_agwrhone");
    r.add<ButtonFlicker>("ButtonFlicker");
    r.add<UIHelpText>("UIHelpText");
    r.add<FPSCounter>("FPSCounter");
    r.add<UICharSelectionPortrait>("UICharSelectionPortrait");
}

}  // namespace game
