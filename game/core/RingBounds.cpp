/*
 * Corrects the positions and velocities of fighters once per physics step. A box query gathers the
 * bodies on the Player and Enemy layers, each pair standing too close is parted, and then each
 * fighter is clamped to the inner rectangle. Clamping comes last, so the rectangle wins where the
 * two rules conflict: a pair pressed against the ropes may end a step closer than the separation.
 * Height is left alone throughout.
 */
#include "game/core/RingBounds.h"

#include <algorithm>
#include <array>

#include "engine/core/Describe.h"
#include "engine/core/Layers.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

constexpr engine::LayerMask kFighters = engine::maskOf(engine::layer::Player) | engine::maskOf(engine::layer::Enemy);
// Capacity of the per-step list; fighters found beyond it are skipped for that step.
constexpr std::size_t kMaxFighters = 64;

// Moves a body (or, without one, its object) to `position`.
void placeAt(engine::Object& fighter, const glm::vec3& position) {
    if (auto* body = fighter.component<engine::RigidBody>(); body && body->inSimulation()) body->movePosition(position);
    // Written even when the body was moved, because later pairs and the clamp read positions from
    // the transform within the same step.
    fighter.transform().setPosition(position);
}

}  // namespace

glm::vec2 RingBounds::innerMin() const {
    const glm::vec3 c = transform().position();
    // The second component holds world z. With the default sizes and the ring at the origin, the
    // rectangle runs from (-5, -3.1) to (5, 3.1).
    return {c.x - halfSize.x + edgeMargin, c.z - halfSize.y + depthMargin};
}

glm::vec2 RingBounds::innerMax() const {
    const glm::vec3 c = transform().position();
    return {c.x + halfSize.x - edgeMargin, c.z + halfSize.y - depthMargin};
}

void RingBounds::keepInside(engine::Object& fighter) {
    const glm::vec3 p = fighter.transform().position();
    const glm::vec2 lo = innerMin(), hi = innerMax();
    // std::clamp needs lo <= hi, so each margin must not exceed its half size.
    const glm::vec3 held(std::clamp(p.x, lo.x, hi.x), p.y, std::clamp(p.z, lo.y, hi.y));
    if (held == p) return;
    placeAt(fighter, held);
    if (auto* body = fighter.component<engine::RigidBody>()) {
        glm::vec3 v = body->velocity();
        // A fighter at x 5.4 held at 5 loses a velocity of +3 but keeps one of -3, so it can still
        // walk back in.
        if ((held.x < p.x && v.x > 0.f) || (held.x > p.x && v.x < 0.f)) v.x = 0.f;
        if ((held.z < p.z && v.z > 0.f) || (held.z > p.z && v.z < 0.f)) v.z = 0.f;
        body->setVelocity(v);
    }
}

void RingBounds::keepApart(engine::Object& a, engine::Object& b, float separation) {
    const glm::vec3 pa = a.transform().position(), pb = b.transform().position();
    glm::vec2 along(pb.x - pa.x, pb.z - pa.z);
    // Distance is measured in x and z only, so a fighter in the air above another is parted from
    // it too.
    const float d = glm::length(along);
    if (d >= separation) return;
    // Standing on the same spot: part them along the fight line.
    along = d > 1e-4f ? along / d : glm::vec2(1.f, 0.f);
    // Each gives way by half the gap: at distance 0.55 with separation 0.75, both move 0.1.
    const float half = (separation - d) * 0.5f;
    placeAt(a, pa - glm::vec3(along.x, 0.f, along.y) * half);
    placeAt(b, pb + glm::vec3(along.x, 0.f, along.y) * half);
    // Neither keeps walking into the other.
    const auto dropApproach = [](engine::Object& o, glm::vec2 towards) {
        auto* body = o.component<engine::RigidBody>();
        if (!body) return;
        glm::vec3 v = body->velocity();
        // The part of the velocity that points at the other fighter. For v (2, 1) in x and z and
        // towards (1, 0) it is 2, which leaves (0, 1), so sidestepping survives.
        const float into = v.x * towards.x + v.z * towards.y;
        if (into <= 0.f) return;
        v.x -= towards.x * into;
        v.z -= towards.y * into;
        body->setVelocity(v);
    };
    dropApproach(a, along);
    dropApproach(b, -along);
}

void RingBounds::onPhysicsStep() {
    auto* physics = services().get<engine::PhysicsWorld>();
    if (!physics) return;
    const glm::vec3 c = transform().position();
    // Everything that could be a fighter in or around the ring, thrown ones included.
    const glm::vec3 reach(halfSize.x + 10.f, 20.f, halfSize.y + 10.f);
    const auto found = physics->overlapBox(c, reach, glm::quat(1.f, 0.f, 0.f, 0.f), kFighters,
                                           engine::QueryTriggers::Ignore);
    std::array<engine::Object*, kMaxFighters> fighters{};
    std::size_t count = 0;
    for (engine::Collider* collider : found) {
        engine::Object& o = collider->object();
        if (!o.component<engine::RigidBody>()) continue;  // hit boxes and props ride along with no body
        // One fighter can own several colliders; listed twice, it would be paired with itself and
        // pushed about.
        if (std::find(fighters.begin(), fighters.begin() + count, &o) != fighters.begin() + count) continue;
        if (count < fighters.size()) fighters[count++] = &o;
    }
    // A single pass: parting one pair can press a fighter into a third, which is left to the
    // following steps.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j) keepApart(*fighters[i], *fighters[j], separation);
    for (std::size_t i = 0; i < count; ++i) keepInside(*fighters[i]);
}

void RingBounds::describe(engine::Describe<RingBounds>& d) {
    d.field("halfSize", &RingBounds::halfSize)
        .field("edgeMargin", &RingBounds::edgeMargin)
        .field("depthMargin", &RingBounds::depthMargin)
        .field("separation", &RingBounds::separation);
}

}  // namespace game
