#pragma once
// A member of the crowd: its billboard (or textured quad) shows one frame of a 2 x 4 sheet of
// cheering frames and steps through all eight, each member from its own moment so that the
// stands do not move in lockstep.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Billboard;
class MeshRenderer;
}  // namespace engine

namespace game {

class AnimateCrowd_agwrhone : public engine::Component {
public:
    float TimeDiff = 0.1f;    // seconds per frame
    float StartDelay = 0.1f;  // drawn at start from kMinStartDelay … kMaxStartDelay
    int step = 0;             // the frame shown next

    static constexpr float kMinStartDelay = 0.1f;
    static constexpr float kMaxStartDelay = 0.75f;
    static constexpr int kFrames = 8;

    void onStart() override;
    void Anim();

    // Where frame `step` sits in the sheet: two columns, four rows, read row by row.
    static glm::vec2 frameOffset(int step);

    static void describe(engine::Describe<AnimateCrowd_agwrhone>& d);

private:
    engine::Ref<engine::MeshRenderer> mesh_;
    engine::Ref<engine::Billboard> billboard_;
};

}  // namespace game
