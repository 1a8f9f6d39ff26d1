/*
 * Keeps the list of enabled animators and steps them once per frame in the order they signed on.
 * Callbacks raised by a step may add or remove animators, so the list must stay walkable while
 * stepping_ is set.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

void AnimationSystem::animate(World&, float delta) {
    stepping_ = true;
    // By index: an event may enable another animator, which is then stepped this frame too.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a && a->activeAndEnabled()) a->step(delta);
    }
    stepping_ = false;
    if (hasGaps_) {
        std::erase(animators_, nullptr);
        hasGaps_ = false;
    }
}

void AnimationSystem::add(Animator& animator) {
    // Signing on twice has no effect, so an animator does not get a second slot.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing here would move later animators down a slot: if B, at index 1 of A, B, C, removed A,
    // C would slide to index 1 and miss its step.
    if (stepping_) {
        *it = nullptr;
        hasGaps_ = true;
    } else {
        animators_.erase(it);
    }
}

std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](auto* a) { return a; }));
}

}  // namespace engine
