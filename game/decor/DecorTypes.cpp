/*
 * Lists the decoration components for the global type registry. One function does all the work, a
 * line per class, and each class's header has to be included above for its line to compile. It
 * holds no state of its own.
 */
#include "game/decor/DecorTypes.h"

#include "game/decor/AnimateCrowd_agwrhone.h"
#include "game/decor/CursorLockHide.h"
#include "game/decor/DestroyController.h"
#include "game/decor/DisableMeshAtRuntime.h"
#include "game/decor/EnvRandom_EG12.h"
#include "game/decor/Move.h"
#include "game/decor/QualityDetail.h"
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
    // The macro is given the class name itself, so odd spellings such as Weapn_Rotator must match
    // the class declarations, and renaming a class means changing its line here too.
    ENGINE_REGISTER(types, AnimateCrowd_agwrhone);
    ENGINE_REGISTER(types, RotateAround_EG12);
    ENGINE_REGISTER(types, EnvRandom_EG12);
    ENGINE_REGISTER(types, transparent);
    ENGINE_REGISTER(types, lightEnabler);
    ENGINE_REGISTER(types, Rotate);
    ENGINE_REGISTER(types, SpinnerScript);
    ENGINE_REGISTER(types, DestroyController);
    ENGINE_REGISTER(types, CursorLockHide);
    ENGINE_REGISTER(types, exaple);
    ENGINE_REGISTER(types, canvasTrue);
    ENGINE_REGISTER(types, csAnimationPlay);
    ENGINE_REGISTER(types, Move);
    ENGINE_REGISTER(types, DisableMeshAtRuntime);
    ENGINE_REGISTER(types, Weapn_Rotator);
    ENGINE_REGISTER(types, QualityDetail);
}

}  // namespace game
