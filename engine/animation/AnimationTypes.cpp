/*
 * Enters Animator in the global type registry under its class name.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void registerAnimationTypes() { ENGINE_REGISTER(TypeRegistry::global(), Animator); }

}  // namespace engine
