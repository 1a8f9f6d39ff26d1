#include "game/opponents/FightFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/render/Camera.h"
#include "game/opponents/CamSlowMotionDelay_agwrhone.h"
#include "game/opponents/CameraFollow.h"
#include "game/opponents/EnemyActions.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/EnemyWaveSystem.h"

namespace game {

void FightFraming::onStart() {
    auto* follow = component<CameraFollow>();
    baseDistance_ = follow ? follow->distanceToTarget : 6.f;
    distance_ = baseDistance_;
    engine::Object& focus = objects().createObject("CameraFocus");
    focus_ = focus.ref();
    if (follow) adoptFollowTarget(*follow);
    if (player_) focus.transform().setPosition(player_->transform().position());
    healthToken_ = Health_agwrhone::onHealthChange.subscribe(
        [this](float percentage, engine::Object* who) { onHealthChanged(percentage, who); });
}

void FightFraming::onDestroy() {
    if (healthToken_) Health_agwrhone::onHealthChange.unsubscribe(healthToken_);
    healthToken_ = 0;
    if (focus_) objects().destroy(*focus_);
}

void FightFraming::adoptFollowTarget(CameraFollow& follow) {
    if (follow.target && follow.target != focus_) player_ = follow.target;
    if (!player_)
        if (engine::Object* tagged = objects().findWithTag("Player")) player_ = tagged->ref();
    if (focus_) follow.target = focus_;
}

engine::Object* FightFraming::nearestOpponent(const glm::vec3& from) const {
    engine::Object* nearest = nullptr;
    float best = 0.f;
    for (const engine::ObjectRef& ref : EnemyManager::enemyList) {
        engine::Object* o = ref.get();
        if (!o || !o->activeInHierarchy()) continue;
        const float d = std::abs(o->transform().position().x - from.x);
        if (!nearest || d < best) {
            nearest = o;
            best = d;
        }
    }
    return nearest;
}

float FightFraming::distanceShowing(float halfSpan) const {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return baseDistance_;
    const float aspect = camera->screen().aspect();
    const float halfWidthPerMetre = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * aspect;
    // A camera turned aside sees that much less on the side it turns away from.
    const glm::vec3 forward = camera->transform().rotation() * glm::vec3(0.f, 0.f, 1.f);
    const float turned = std::abs(forward.z) > 1e-3f ? std::abs(forward.x / forward.z) : 0.f;
    const float usable = std::max(halfWidthPerMetre - turned, 0.1f);
    return (halfSpan + margin) / usable;
}

void FightFraming::onFrame() {
    auto* follow = component<CameraFollow>();
    if (!follow || !follow->enabled() || !focus_) return;
    adoptFollowTarget(*follow);
    if (!player_) return;

    const glm::vec3 p = player_->transform().position();
    glm::vec3 aim = p;
    float wanted = baseDistance_;
    // The player's knock-out ends the fight (a brawl's crowd stands on): the camera stays on
    // them until the result. An opponent's fall is a moment, then the camera eases back.
    const bool playerDown = fallen_ && fallen_ == player_;
    const bool knockout = fallen_ && (playerDown || time().realTime() < knockoutUntil_);
    if (playerDown && follow->UseWaveAreaCollider) {
        // The wave's barrier no longer matters once the fight is lost; the fallen player may
        // lie against it, beyond where the camera would stop.
        follow->UseWaveAreaCollider = false;
        areaStopLifted_ = true;
    }
    if (knockout) {
        // On the fallen fighter, a little towards the one left standing.
        const glm::vec3 f = fallen_->transform().position();
        aim = glm::vec3(f.x + (p.x - f.x) * 0.25f, p.y, f.z);
        wanted = baseDistance_ - knockoutCloseIn;
    } else if (engine::Object* opponent = nearestOpponent(p)) {
        const glm::vec3 o = opponent->transform().position();
        aim.x = p.x + (o.x - p.x) * std::clamp(lead, 0.f, 1.f);
        // Both fighters, each with its margin, around where the camera can stand: held at
        // its limit (the ropes' end of the ring, a wave's barrier) it must pull back instead.
        const float centre = follow->reachableX(aim.x);
        const float halfSpan = std::max(std::abs(o.x - centre), std::abs(p.x - centre));
        wanted = std::clamp(distanceShowing(halfSpan), baseDistance_, baseDistance_ + maxPullBack);
    }
    focus_->transform().setPosition(aim);

    // Real time, so that the knock-out's close-up plays through the slow motion.
    const float k = std::clamp(zoomRate * time().unscaledDelta(), 0.f, 1.f);
    distance_ += (wanted - distance_) * k;
    // The follow keeps the camera's z at this distance from the fight line.
    follow->distanceToTarget = aim.z + distance_;
}

bool FightFraming::opponentsLeftBesides(const engine::Object* fallen) const {
    for (const engine::ObjectRef& ref : EnemyManager::enemyList) {
        const engine::Object* o = ref.get();
        if (!o || o == fallen || !o->activeInHierarchy()) continue;
        if (const auto* actions = o->component<EnemyActions>(); actions && !actions->isDead) return true;
    }
    return false;
}

void FightFraming::onHealthChanged(float percentage, engine::Object* who) {
    if (who && percentage > 0.f && fallen_.get() == who) {
        // Back on their feet (a continue): the fight goes on and so does the camera.
        fallen_ = {};
        knockoutUntil_ = -1.0;
        if (auto* follow = component<CameraFollow>(); follow && areaStopLifted_) follow->UseWaveAreaCollider = true;
        areaStopLifted_ = false;
        return;
    }
    if (percentage != 0.f || !who || fallen_.get() == who) return;
    const bool isPlayer = who->tag() == "Player";
    if (!isPlayer && who->tag() != "Enemy") return;
    // Only the blow that ends the fight: with others still standing, or waves still to come,
    // the fight goes on. (The wave system has counted this knock-out off its wave by now.)
    if (!isPlayer && opponentsLeftBesides(who)) return;
    if (const auto* waves = objects().find<EnemyWaveSystem>(); !isPlayer && waves && !waves->allWavesCompleted()) return;
    fallen_ = who->ref();
    knockoutUntil_ = time().realTime() + knockoutHold;
    if (engine::Camera* camera = engine::Camera::main(world()))
        if (auto* slowMotion = camera->object().component<CamSlowMotionDelay_agwrhone>())
            slowMotion->StartSlowMotionDelay(knockoutSlowMotion);
}

void FightFraming::describe(engine::Describe<FightFraming>& d) {
    d.field("lead", &FightFraming::lead)
        .field("margin", &FightFraming::margin)
        .field("maxPullBack", &FightFraming::maxPullBack)
        .field("zoomRate", &FightFraming::zoomRate)
        .field("knockoutSlowMotion", &FightFraming::knockoutSlowMotion)
        .field("knockoutHold", &FightFraming::knockoutHold)
        .field("knockoutCloseIn", &FightFraming::knockoutCloseIn);
}

}  // namespace game
