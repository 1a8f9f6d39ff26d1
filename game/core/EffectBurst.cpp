/*
 * Plays a short effect by age: each frame it sets scale, movement and opacity from the share of
 * its life that has passed. onStart saves the starting velocity, spin and opacities, because the
 * frames that follow overwrite them, and restart puts them back so the same object can be shown
 * again. At the end of its life the effect hands itself to EffectPool::finish.
 */
#include "game/core/EffectBurst.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EffectPool.h"

namespace game {

void EffectBurst::describe(engine::Describe<EffectBurst>& d) {
    d.field("life", &EffectBurst::life)
        .field("startScale", &EffectBurst::startScale)
        .field("endScale", &EffectBurst::endScale)
        .field("fadeFrom", &EffectBurst::fadeFrom)
        .field("velocity", &EffectBurst::velocity)
        .field("gravity", &EffectBurst::gravity)
        .field("floorHeight", &EffectBurst::floorHeight)
        .field("spin", &EffectBurst::spin)
        .field("DestroyOnFinish", &EffectBurst::DestroyOnFinish);
}

void EffectBurst::onStart() {
    // Each entry holds either a billboard or a mesh, with the opacity it was made with; fading
    // scales that value, so a half-transparent part stays in proportion.
    for (auto* b : object().componentsInChildren<engine::Billboard>(true)) parts_.push_back({b, nullptr, b->color.a});
    for (auto* m : object().componentsInChildren<engine::MeshRenderer>(true))
        parts_.push_back({nullptr, m, m->material.color.a});
    startVelocity_ = velocity;
    startSpin_ = spin;
    transform().setLocalScale(glm::vec3(startScale));
}

void EffectBurst::restart() {
    age_ = 0.f;
    velocity = startVelocity_;
    spin = startSpin_;
    for (auto& part : parts_) {
        if (auto* b = part.billboard.get()) b->color.a = part.alpha;
        if (auto* m = part.mesh.get()) m->material.color.a = part.alpha;
    }
    transform().setLocalScale(glm::vec3(startScale));
}

void EffectBurst::onFrame() {
    const float dt = time().delta();
    age_ += dt;
    // A life of zero or less counts as already over, which also avoids dividing by zero.
    const float t = life > 0.f ? std::clamp(age_ / life, 0.f, 1.f) : 1.f;

    // Eases out: most of the growth happens at once, as a burst does.
    const float grow = 1.f - (1.f - t) * (1.f - t);
    // Halfway through, t = 0.5 gives grow = 0.75, so a scale from 0.5 to 1.2 is already at 1.025.
    transform().setLocalScale(glm::vec3(glm::mix(startScale, endScale, grow)));

    glm::vec3 p = transform().position();
    // At or below the floor this block is skipped, so an effect that has landed stays put.
    if (p.y > floorHeight) {
        velocity.y -= gravity * dt;
        p += velocity * dt;
        if (p.y <= floorHeight) {
            p.y = floorHeight;
            velocity = glm::vec3(0.f);
            spin = glm::vec3(0.f);
        }
        transform().setPosition(p);
        // Multiplying on the right turns the effect about its own axes, not its parent's.
        if (spin != glm::vec3(0.f))
            transform().setLocalRotation(transform().localRotation() * glm::quat(glm::radians(spin * dt)));
    }

    // With fadeFrom 0.4, t = 0.7 gives a fade of 0.5, half the opacity. A fadeFrom of 1 or more
    // means no fade and keeps the divisor above zero.
    const float fade = fadeFrom < 1.f ? std::clamp((t - fadeFrom) / (1.f - fadeFrom), 0.f, 1.f) : 0.f;
    for (auto& part : parts_) {
        if (auto* b = part.billboard.get()) b->color.a = part.alpha * (1.f - fade);
        if (auto* m = part.mesh.get()) m->material.color.a = part.alpha * (1.f - fade);
    }
    if (t >= 1.f && DestroyOnFinish) EffectPool::finish(object());
}

}  // namespace game
