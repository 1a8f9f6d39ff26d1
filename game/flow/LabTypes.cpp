/*
 * Enters the lab's overlay and its switch in the global type registry with one call.
 */
#include "game/flow/LabTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/flow/LabSwitch.h"
#include "game/flow/TrainingLab.h"

namespace game {

void registerLabTypes() {
    auto& r = engine::TypeRegistry::global();
    ENGINE_REGISTER(r, TrainingLab);
    ENGINE_REGISTER(r, LabSwitch);
}

}  // namespace game
