/*
 * Registers the countdown components with the global type registry, after the engine's UI and
 * audio types, so that a caller gets all of them from this one call.
 */
#include "game/flow/CountdownTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/DialogScreens.h"
#include "game/flow/GameDialogs.h"
#include "game/flow/TimeController.h"
#include "game/flow/startmission.h"

namespace game {

void registerCountdownTypes() {
    engine::registerUiTypes();
    engine::registerAudioTypes();
    auto& types = engine::TypeRegistry::global();
    ENGINE_REGISTER(types, GameDialogs);
    ENGINE_REGISTER(types, TimeController);
    ENGINE_REGISTER(types, startmission);
    ENGINE_REGISTER(types, DialogScreens);
}

}  // namespace game
