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
    types.add<GameDialogs>("GameDialogs");
    types.add<TimeController>("TimeController");
    types.add<startmission>("startmission");
    types.add<DialogScreens>("DialogScreens");
}

}  // namespace game
