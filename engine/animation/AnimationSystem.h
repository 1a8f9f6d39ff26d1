#pragma once
// Steps every enabled animator on an active object, at frame step 8 (after the frame
// callbacks and delayed calls, before the after-animation callbacks). Animators sign on
// when enabled and off when disabled, so a frame walks a plain list and allocates nothing.
// Add it to the world at start-up: world.emplace<engine::AnimationSystem>().
#include <cstddef>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Animator;

class AnimationSystem : public WorldSystem {
public:
    void animate(World& world, float delta) override;

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t animatorCount() const;

private:
    std::vector<Animator*> animators_;  // in the order enabled
    bool stepping_ = false;
    bool hasGaps_ = false;  // removals during a step leave null slots until it ends
};

}  // namespace engine
