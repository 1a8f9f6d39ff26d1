/*
 * Plays a looping sheet animation. Start picks one target, the mesh or failing that the billboard,
 * and a random delay; a repeating call then runs Anim, which writes the current frame's offset and
 * moves the counter on.
 */
#include "game/decor/AnimateCrowd_agwrhone.h"

#include "engine/core/Describe.h"
#include "engine/core/Random.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"

namespace game {

glm::vec2 AnimateCrowd_agwrhone::frameOffset(int step) {
    // The second modulo brings negative steps into range: -1 gives -1 + 8 = 7, the last frame.
    const int frame = ((step % kFrames) + kFrames) % kFrames;
    // Frame 5 is column 1, row 2, so the offset is {0.5, 0.5}.
    return {0.5f * static_cast<float>(frame % 2), 0.25f * static_cast<float>(frame / 2)};
}

void AnimateCrowd_agwrhone::onStart() {
    mesh_ = component<engine::MeshRenderer>();
    if (!mesh_) billboard_ = component<engine::Billboard>();
    StartDelay = random().range(kMinStartDelay, kMaxStartDelay);
    // Interval must be positive or the repeating call would fire every frame.
    if (TimeDiff > 0.f) callRepeating("Anim", StartDelay, TimeDiff);
}

void AnimateCrowd_agwrhone::Anim() {
    const glm::vec2 offset = frameOffset(step);
    if (mesh_) mesh_->material.textureOffset = offset;
    else if (billboard_) billboard_->uvRect = glm::vec4(offset, 0.5f, 0.25f);
    // A step set beyond the last frame also restarts at 0.
    step = step >= kFrames - 1 ? 0 : step + 1;
}

void AnimateCrowd_agwrhone::describe(engine::Describe<AnimateCrowd_agwrhone>& d) {
    d.field("TimeDiff", &AnimateCrowd_agwrhone::TimeDiff)
        .field("StartDelay", &AnimateCrowd_agwrhone::StartDelay)
        .field("step", &AnimateCrowd_agwrhone::step)
        .method("Anim", &AnimateCrowd_agwrhone::Anim);
}

}  // namespace game
