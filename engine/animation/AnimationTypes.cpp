#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void registerAnimationTypes() { TypeRegistry::global().add<Animator>("Animator"); }

}  // namespace engine
