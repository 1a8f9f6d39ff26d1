#pragma once
// Keeps the fighters on the canvas and apart. The ropes are colliders, but a body launched by
// a knockdown, or stepped by root motion, can still be pushed through them, and two capsules
// whose velocities are set every step press into each other. Every physics step this
// component holds each fighter's body inside the ring's inner rectangle, far enough from the
// ropes that a fighter lying on its back stays on the canvas too, and pushes fighters that
// stand closer than `separation` apart along the line between them. Velocities that point out
// of the ring or into the other fighter are dropped, so a thrown body stops at the ropes and
// falls onto the canvas.
//
// The rectangle is centred on this object: `halfSize` (x, z) reaches to the ropes.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class RingBounds : public engine::Component {
public:
    glm::vec2 halfSize{6.f, 3.6f};  // from the centre to the ropes along x and z
    float edgeMargin = 1.f;         // kept free inside the ropes along the fight line (a body lying down)
    float depthMargin = 0.5f;       // and in depth, where a fighter lies across
    float separation = 0.75f;       // the closest two fighters' centres come

    // The inner rectangle a fighter's root stays in, in world x and z.
    glm::vec2 innerMin() const;
    glm::vec2 innerMax() const;

    void onPhysicsStep() override;

    static void describe(engine::Describe<RingBounds>& d);

private:
    void keepInside(engine::Object& fighter);
    static void keepApart(engine::Object& a, engine::Object& b, float separation);
};

}  // namespace game
