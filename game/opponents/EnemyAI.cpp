/*
 * Runs one opponent's frame: it finds the player, sorts the gap into a range band, then walks,
 * waits or strikes through the inherited EnemyActions methods. Measuring comes first because AI
 * branches on range and WalkTo reads the distance stored with it. AI runs only once the player has
 * been seen and while enemyState is listed in ActiveAIStates, so by default an attack plays out
 * undisturbed until Ready brings back IDLE.
 */
#include "game/opponents/EnemyAI.h"

#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/WorldObjects.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/opponents/EnemyManager.h"

namespace game {

void EnemyAI::onStart() {
    EnemyManager::registerEnemy(object());
    // Until SetZSpread runs this is a slot number, the list size less one, and not yet a distance.
    ZSpread = static_cast<float>(EnemyManager::enemyList.size()) - 1.f;
    // Opponents that start in the same frame all register first, so each sees the same count.
    callLater("SetZSpread", 0.1f);
    if (randomizeValues) SetRandomValues();
    OnStart();
}

void EnemyAI::onFrame() {
    target = objects().findWithTag("Player");
    if (!target || !enableAI) {
        Ready();
        return;
    }
    range = GetDistanceToTarget();
    if (isDead || !enableAI) return;
    // Nothing here clears targetSpotted, so a player once seen is followed beyond sightDistance
    // too.
    if (contains(ActiveAIStates, enemyState) && targetSpotted) {
        AI();
        return;
    }
    if (glm::length(distanceToTarget) < sightDistance) targetSpotted = true;
}

RANGE EnemyAI::GetDistanceToTarget() {
    if (!target) return RANGE::FARRANGE;
    distanceToTarget = target->transform().position() - transform().position();
    distance = glm::length(distanceToTarget);
    const float dx = std::abs(distanceToTarget.x);
    // Depth decides as well: with hitZRange 2, a player 1 or more away in z is still CLOSERANGE,
    // because the box in CheckForHit reaches half of hitZRange to either side.
    if (dx <= attackRangeDistance)
        return std::abs(distanceToTarget.z) >= hitZRange * 0.5f ? RANGE::CLOSERANGE : RANGE::ATTACKRANGE;
    if (dx < midRangeDistance) return RANGE::CLOSERANGE;
    if (dx > closeRangeDistance && distance < farRangeDistance) return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

void EnemyAI::AI() {
    LookAtTarget(target.get());
    const auto holdDistance = [this] {
        switch (enemyTactic) {
            case ENEMYTACTIC::ENGAGE: WalkTo(attackRangeDistance, 0.f); break;
            case ENEMYTACTIC::KEEPCLOSEDISTANCE: WalkTo(closeRangeDistance, RangeMarging); break;
            case ENEMYTACTIC::KEEPMEDIUMDISTANCE: WalkTo(midRangeDistance, RangeMarging); break;
            case ENEMYTACTIC::KEEPFARDISTANCE: WalkTo(farRangeDistance, RangeMarging); break;
            case ENEMYTACTIC::STANDSTILL: Ready(); break;
        }
    };
    if (range != RANGE::ATTACKRANGE) {
        holdDistance();
        return;
    }
    // Holds the result of the last PitfallSpotted probe, made while walking.
    if (cliffSpotted) {
        // At the edge of a drop: never step forward into it.
        if (enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE) WalkTo(closeRangeDistance, 0.f);
        else if (enemyTactic != ENEMYTACTIC::ENGAGE) holdDistance();
        return;
    }
    if (now() - lastAttackTime > attackInterval) ATTACK();
    else Ready();
}

void EnemyAI::SetZSpread() {
    const float n = static_cast<float>(EnemyManager::enemyList.size());
    const float r = capsule ? capsule->radius : 0.f;
    // Centres the slots on zero: of three opponents, slots 0, 1 and 2 become -1, 0 and 1 body
    // widths at a multiplier of 1. A second call would take the offset for a slot.
    ZSpread = zSpreadMultiplier * (2.f * r) * (ZSpread - (n - 1.f) * 0.5f);
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - 0.1f;
}

void EnemyAI::Death() {
    // Health sends "Death" again for every blow at 0 hit points: die once.
    if (isDead) return;
    // Must precede the sequences started below, which it would stop as well.
    cancelEverything();
    enableAI = false;
    isDead = true;
    if (animator) animator->SetAnimatorBool("isDead", true);
    Move(glm::vec3(0.f), 0.f);
    EnemyManager::RemoveEnemyFromList(&object());
    object().setLayer(engine::layer::Default);
    // Reads the state the last blow found, so DEATH is set only afterwards.
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) startSequence(GroundHit(), "GroundHit");
    else setTrigger("Death");
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", transform().position());
    if (animator) startSequence(animator->FlickerSequence(2.0f), "Flicker");
    enemyState = UNITSTATE::DEATH;
    DestroyUnit();
}

void EnemyAI::describe(engine::Describe<EnemyAI>& d) {
    d.base<EnemyActions>()
        .field("weaponBone", &EnemyAI::weaponBone)
        .field("enableAI", &EnemyAI::enableAI)
        .method("AI", &EnemyAI::AI)
        .method("SetZSpread", &EnemyAI::SetZSpread)
        .method("Death", &EnemyAI::Death);
}

}  // namespace game
