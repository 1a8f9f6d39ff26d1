#include "game/opponents/CrowdCircling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/opponents/EnemyAI.h"
#include "game/opponents/EnemyManager.h"

namespace game {

namespace {

// Seconds between two plans of the crowd: often enough to follow a walking player, rarely
// enough that a hundred waiting opponents cost nothing.
constexpr double kPlanInterval = 0.25;
// Within this distance of its place an opponent slows down, so it does not overshoot.
constexpr float kEaseDistance = 0.35f;
constexpr int kProbeEveryFrames = 4;

float radians(float degrees) { return degrees * 3.14159265f / 180.f; }
glm::vec2 ground(const glm::vec3& p) { return {p.x, p.z}; }

// Held back by the registry, awake and able to walk: one of the crowd.
bool inCrowd(const EnemyAI& ai) {
    return ai.enabled() && ai.enableAI && !ai.isDead && ai.targetSpotted && ai.target &&
           ai.enemyTactic != ENEMYTACTIC::ENGAGE;
}

}  // namespace

bool CrowdCircling::waiting(const EnemyAI& ai) {
    // Only where the AI itself would walk or stand to keep its distance: in attack range it
    // strikes, and any other state (a blow, a fall) runs its own course.
    return inCrowd(ai) && (ai.enemyState == UNITSTATE::WALK || ai.enemyState == UNITSTATE::IDLE) &&
           ai.range != RANGE::ATTACKRANGE;
}

RingShape CrowdCircling::shape() const {
    RingShape s;
    s.radius = radius;
    s.ringStep = ringStep;
    s.spacing = spacing;
    s.blindAngle = blindAngle;
    s.hiddenAngle = hiddenAngle;
    s.swayAngle = swayAngle;
    s.minDepth = minDepth;
    s.maxDepth = maxDepth;
    return s;
}

void CrowdCircling::onFrame() {
    auto* ai = object().component<EnemyAI>();
    if (!ai) return;
    const double now = time().gameTime();
    if (ai->target && (plannedIn_ != &world() || now >= nextPlan_ || now < lastPlan_)) {
        plannedIn_ = &world();
        lastPlan_ = now;
        nextPlan_ = now + kPlanInterval;
        planCrowd(*ai->target);
    }
    if (!inCrowd(*ai)) {
        hasPlace_ = false;
        return;
    }
    if (hasPlace_ && waiting(*ai)) walkToPlace(*ai);
}

void CrowdCircling::planCrowd(const engine::Object& player) {
    // Kept between plans; they grow only with the crowd.
    static std::vector<CrowdCircling*> crowd;
    static std::vector<glm::vec2> standing;
    static std::vector<RingPlace> places;
    static std::vector<int> placeOf;
    static std::vector<char> taken;
    crowd.clear();
    standing.clear();
    const EnemyAI* planner = nullptr;
    for (const engine::ObjectRef& ref : EnemyManager::enemyList) {
        engine::Object* o = ref.get();
        if (!o || !o->activeInHierarchy()) continue;
        auto* circling = o->component<CrowdCircling>();
        const auto* ai = o->component<EnemyAI>();
        if (!circling || !ai) continue;
        if (!circling->enabled() || !inCrowd(*ai)) {
            circling->hasPlace_ = false;
            continue;
        }
        if (!planner) planner = ai;
        crowd.push_back(circling);
        standing.push_back(ground(o->transform().position()));
    }
    if (crowd.empty()) return;
    const glm::vec2 centre = ground(player.transform().position());
    glm::vec2 towardsCamera(0.f);
    if (const engine::Camera* camera = engine::Camera::main(world()))
        towardsCamera = ground(camera->transform().position()) - centre;
    // A place must be on the floor and in the open, seen from the player: not over the water,
    // not behind a rail or a wave's barrier (the opponents' own floor-and-wall layers).
    struct Probe {
        const engine::PhysicsWorld* physics;
        engine::LayerMask walls;
        glm::vec3 from;
    } probe{services().get<engine::PhysicsWorld>(), planner->CollisionLayer.mask,
            player.transform().position() + glm::vec3(0.f, 0.9f, 0.f)};
    const std::function<bool(glm::vec2)> reachable = [&probe](glm::vec2 at) {
        if (!probe.physics) return true;
        const glm::vec3 to(at.x, probe.from.y, at.y);
        const glm::vec3 way = to - probe.from;
        const float length = glm::length(way);
        if (length > 1e-3f &&
            probe.physics->raycast(probe.from, way / length, length, probe.walls, engine::QueryTriggers::Ignore))
            return false;
        return probe.physics->raycast(to, glm::vec3(0.f, -1.f, 0.f), probe.from.y + 1.f, probe.walls,
                                      engine::QueryTriggers::Ignore).has_value();
    };
    RingShape ring = shape();
    ring.reachable = &reachable;
    CrowdRing::plan(centre, towardsCamera, ring, static_cast<int>(crowd.size()), places);
    const float cameraAngle = glm::dot(towardsCamera, towardsCamera) > 1e-8f ? std::atan2(towardsCamera.y, towardsCamera.x)
                                                                             : std::atan2(1.f, 0.f);

    // The same crowd keeps its places (they only follow the player): dealt anew, two
    // neighbours on different rings could swap back and forth and block each other.
    taken.assign(places.size(), 0);
    bool same = true;
    for (const CrowdCircling* member : crowd) {
        const auto index = static_cast<std::size_t>(member->placeIndex_);
        if (!member->hasPlace_ || member->placeIndex_ < 0 || index >= places.size() || taken[index]) {
            same = false;
            break;
        }
        taken[index] = 1;
    }
    if (same && places.size() == crowd.size()) {
        for (std::size_t i = 0; i < crowd.size(); ++i) placeOf[i] = crowd[i]->placeIndex_;
    } else {
        CrowdRing::assign(centre, standing, places, placeOf);
    }
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        CrowdCircling& member = *crowd[i];
        member.placeIndex_ = placeOf[i];
        member.hasPlace_ = placeOf[i] >= 0;
        if (member.hasPlace_) member.place_ = places[static_cast<std::size_t>(placeOf[i])];
        member.cameraAngle_ = cameraAngle;
    }
}

void CrowdCircling::walkToPlace(EnemyAI& ai) {
    const glm::vec3 own = transform().position();
    const glm::vec3 player = ai.target->transform().position();
    const float turnRate = place_.sway > 0.f ? radians(circleSpeed) / place_.sway : 0.f;
    const float turn = std::sin(static_cast<float>(time().gameTime()) * turnRate);
    glm::vec2 at = CrowdRing::position(ground(player), place_, turn);
    at.y = std::clamp(at.y, minDepth, maxDepth);
    goal_ = glm::vec3(at.x, own.y, at.y);

    // Round the player, not through them, to a place on the far side.
    const glm::vec2 next = CrowdRing::waypoint(ground(player), ground(own), at, place_.radius, cameraAngle_);
    const glm::vec3 to(next.x - own.x, 0.f, next.y - own.z);
    const float distance = glm::length(to);
    if (distance <= arriveDistance) {
        ai.Ready();
        return;
    }
    ai.enemyState = UNITSTATE::WALK;
    ai.moveDirection = to / distance;
    // The way ahead is probed every few frames, not every frame: a waiting opponent creeps
    // along a ring on open planks, and a crowd of them would probe the floor n times a frame.
    if (--probeIn_ <= 0) {
        probeIn_ = kProbeEveryFrames;
        wayClear_ = ai.IsGrounded() && !ai.WallSpotted() && !ai.PitfallSpotted();
    }
    if (!wayClear_) {
        ai.Ready();
        return;
    }
    // Facing the player all the while (the AI turned it): a step away from them is a step back.
    const bool forwards = glm::dot(to, player - own) >= 0.f;
    const float speed = (forwards ? ai.walkSpeed : ai.walkBackwardSpeed) * std::min(1.f, distance / kEaseDistance);
    ai.Move(ai.moveDirection, speed);
    if (ai.animator) ai.animator->SetAnimatorFloat("MovementSpeed", forwards ? speed * speed : -speed * speed);
}

void CrowdCircling::describe(engine::Describe<CrowdCircling>& d) {
    d.field("radius", &CrowdCircling::radius)
        .field("ringStep", &CrowdCircling::ringStep)
        .field("spacing", &CrowdCircling::spacing)
        .field("blindAngle", &CrowdCircling::blindAngle)
        .field("hiddenAngle", &CrowdCircling::hiddenAngle)
        .field("swayAngle", &CrowdCircling::swayAngle)
        .field("circleSpeed", &CrowdCircling::circleSpeed)
        .field("minDepth", &CrowdCircling::minDepth)
        .field("maxDepth", &CrowdCircling::maxDepth)
        .field("arriveDistance", &CrowdCircling::arriveDistance);
}

}  // namespace game
