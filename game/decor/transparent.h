#pragma once
// A see-through volume: while something tagged "ring" stands inside it, and the wall or ropes
// in `cube` are showing, the wall's animator is told "on" (its state machine fades the wall
// away); when that thing leaves, "on" goes back to false.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace game {

class transparent : public engine::Component {
public:
    float cutOffValue = 0.f;  // kept for content; unused
    float cutOnnValue = 0.f;  // kept for content; unused
    engine::ObjectRef renderer;  // kept for content; unused
    engine::ObjectRef cube;
    engine::Ref<engine::Animator> ani;

    void onTriggerStay(engine::Component& otherCollider) override;
    void onTriggerExit(engine::Component& otherCollider) override;

    static void describe(engine::Describe<transparent>& d);

private:
    bool applies(const engine::Component& otherCollider) const;
};

}  // namespace game
