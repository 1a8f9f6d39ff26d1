#include "game/core/StateMachineFunctions.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace game {

void StateMachineFunctions::onStateExit(engine::Animator& animator) {
    if (NotifyAnimatorOnFinish) animator.object().sendMessage("Ready");
}

}  // namespace game
