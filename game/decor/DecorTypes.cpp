#include "game/decor/DecorTypes.h"

#include "game/decor/AnimateCrowd_agwrhone.h"
#include "game/decor/CursorLockHide.h"
#include "game/decor/DestroyController.h"
#include "game/decor/DisableMeshAtRuntime.h"
#include "game/decor/EnvRandom_EG12.h"
#include "game/decor/Move.h"
#include "game/decor/Rotate.h"
#include "game/decor/RotateAround_EG12.h"
#include "game/decor/SpinnerScript.h"
#include "game/decor/Weapn_Rotator.h"
#include "game/decor/canvasTrue.h"
#include "game/decor/csAnimationPlay.h"
#include "game/decor/exaple.h"
#include "game/decor/lightEnabler.h"
#include "game/decor/transparent.h"

namespace game {

void registerDecorTypes() {
    auto& types = engine::TypeRegistry::global();
    types.add<AnimateCrowd_agwrhone>("AnimateCrowd_agwrhone");
    types.add<RotateAround_EG12>("RotateAround_EG12");
    types.add<EnvRandom_EG12>("EnvRandom_EG12");
    types.add<transparent>("transparent");
    types.add<lightEnabler>("lightEnabler");
    types.add<Rotate>("Rotate");
    types.add<SpinnerScript>("SpinnerScript");
    types.add<DestroyController>("DestroyController");
    types.add<CursorLockHide>("CursorLockHide");
    types.add<exaple>("exaple");
    types.add<canvasTrue>("canvasTrue");
    types.add<csAnimationPlay>("csAnimationPlay");
    types.add<Move>("Move");
    types.add<DisableMeshAtRuntime>("DisableMeshAtRuntime");
    types.add<Weapn_Rotator>("Weapn_Rotator");
}

}  // namespace game
