/*
 * Carries out what an opponent decides: walking, striking, turning and returning to idle. Walking
 * runs from WalkTo through the ground, wall and drop probes to Move, which leaves a velocity for
 * the next physics step to apply. An attack runs from ATTACK or CounterAttack to strike, which
 * stores a copy in lastAttack; CheckForHit later builds its hit box from that copy, and Ready ends
 * the action, either by timer or when the animation finishes. enemyState ties these together,
 * since Move refuses to walk in any of NoMovementStates, so the state has to be set before Move is
 * called.
 */
#include "game/opponents/EnemyActions.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/PlayerMovement.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/FacingMath.h"

namespace game {

namespace {
constexpr const char* kNoNamesMessage =
    "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy names and put it in "
    "the 'Resources' folder.";

// Told apart by trigger name alone. ATTACK delays these two, and QuickestAttack passes over them
// because a counter has to land at once.
bool isRangedAttack(const DamageObject& a) { return a.animTrigger == "FireGun" || a.animTrigger == "ThrowWeapon"; }
}  // namespace

bool EnemyActions::contains(const std::vector<UNITSTATE>& states, UNITSTATE s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

engine::PhysicsWorld* EnemyActions::physics() const { return services().get<engine::PhysicsWorld>(); }

float EnemyActions::capsuleRadius() const { return capsule ? capsule->radius : 0.f; }

void EnemyActions::setTrigger(const std::string& name) {
    if (animator) animator->SetAnimatorTrigger(name);
}

void EnemyActions::setFloat(const std::string& name, float value) {
    if (animator) animator->SetAnimatorFloat(name, value);
}

void EnemyActions::playSceneSound(const std::string& objectName) {
    engine::Object* holder = objects().findObject(objectName);
    if (!holder) return;
    if (auto* emitter = holder->component<engine::SoundEmitter>()) emitter->play();
}

// The animator component runs sequences of its own, so they are stopped separately. Call this
// before starting anything new, because a pending "Ready" or a sequence just begun is dropped too.
void EnemyActions::cancelEverything() {
    cancelCalls();
    stopAllSequences();
    if (animator) animator->stopAllSequences();
}

// ---------------------------------------------------------------- start-up and the frame

void EnemyActions::OnStart() {
    if (pickARandomName) enemyName = GetRandomName();
    if (!target) target = objects().findWithTag("Player");
    EnemyManager::getActiveEnemies();
    // The check keeps ATTACK from being listed twice when the template already has it.
    if (canDefendDuringAttack && !contains(defendableStates, UNITSTATE::ATTACK))
        defendableStates.push_back(UNITSTATE::ATTACK);
    // The player can always be hit; other opponents and breakable objects join the mask only by
    // their flags.
    HitLayerMask = engine::maskOf(engine::layer::Player);
    if (canHitEnemies) HitLayerMask |= engine::maskOf(engine::layer::Enemy);
    if (canHitDestroyableObjects) HitLayerMask |= engine::maskOf(engine::layer::DestroyableObject);
    // The hit test's list grows once to a size that covers a crowded hit box.
    hitScratch_.reserve(8);
}

// Hands the animation's movement on to the opponent itself: whatever the clip moved the model away
// from its parent is taken off the model and added to this transform, so that the body follows the
// picture.
void EnemyActions::OnLateUpdate() {
    if (!animator) return;
    engine::Animator* model = animator->animator.get();
    if (!model || !model->applyRootMotion) return;
    engine::Transform& gfx = model->object().transform();
    const glm::vec3 offset = gfx.localPosition();
    // Compares a squared length, so shifts under about 0.00001 are ignored.
    if (glm::dot(offset, offset) < 1e-10f) return;
    // Without this reset the same offset would be added again on the next frame.
    gfx.setLocalPosition(glm::vec3(0.f));
    transform().translate(offset * facingSign(currentDirection));
}

// Each request is applied once. In steps without a new one the body keeps the velocity that
// physics gives it, and of several requests between two steps the last one wins.
void EnemyActions::OnFixedUpdate() {
    if (!updateVelocity) return;
    if (rb) rb->setVelocity(fixedVelocity);
    updateVelocity = false;
}

void EnemyActions::SetVelocity(const glm::vec3& velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// ---------------------------------------------------------------- attacks

bool EnemyActions::targetOutOfReachInTheAir() const {
    // A target without PlayerMovement counts as within reach, as does any target when
    // AttackPlayerAirborne is set.
    if (AttackPlayerAirborne || !target) return false;
    const auto* movement = target->component<PlayerMovement>();
    return movement && movement->jumpInProgress;
}

void EnemyActions::squareUpForAttack() {
    // Set ahead of Move, which looks the state up in NoMovementStates.
    enemyState = UNITSTATE::ATTACK;
    Move(glm::vec3(0.f), 0.f);
    LookAtTarget(target.get());
    // LookAtTarget picks the side but turns only by this frame's share of rotationSpeed; this
    // completes the turn at once so that the blow starts squarely.
    TurnToDir(currentDirection);
}

void EnemyActions::strike(DamageObject& a) {
    beginAction();
    setTrigger(a.animTrigger);
    // Written before the copy below, so that lastAttack carries the inflictor to the victim.
    a.inflictor = object().ref();
    lastAttack = a;
    lastAttackTime = now();
    // The fallback end of the action: animationFinished cancels this call when the clip is over
    // sooner.
    callLater("Ready", a.duration);
}

void EnemyActions::ATTACK() {
    if (AttackList.empty()) return;  // a template without attacks simply never strikes
    if (targetOutOfReachInTheAir()) return;
    squareUpForAttack();

    const int count = static_cast<int>(AttackList.size());
    if (PickRandomAttack) AttackCounter = random().range(0, count);
    // Guards the index against a counter set elsewhere or a list that has become shorter.
    AttackCounter = std::clamp(AttackCounter, 0, count - 1);
    if (isRangedAttack(AttackList[static_cast<std::size_t>(AttackCounter)])) {
        // The shot comes later; until then the attack is only announced.
        callLater("ForeGunTriggerSet", kRangedAttackDelay);
        // AttackCounter stays put so that ForeGunTriggerSet fires this same entry. Until then the
        // state remains ATTACK and no return to idle is scheduled.
        return;
    }
    strike(AttackList[static_cast<std::size_t>(AttackCounter)]);
    // Steps through the list in order and wraps: with three attacks, 2 is followed by 0.
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % count;
}

void EnemyActions::ForeGunTriggerSet() {
    // Checked again, like the counter below, because the list may have changed during the delay.
    if (AttackList.empty()) return;
    const int count = static_cast<int>(AttackList.size());
    AttackCounter = std::clamp(AttackCounter, 0, count - 1);
    DamageObject& a = AttackList[static_cast<std::size_t>(AttackCounter)];
    if (a.animTrigger == "FireGun") {
        engine::Log::info("fire");
        playSceneSound("BulletFire");
    }
    if (a.animTrigger == "ThrowWeapon") {
        playSceneSound("knifeThrow");
        engine::Log::info("knife");
    }
    engine::Log::info("gunhere" + a.animTrigger);
    strike(a);
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % count;
}

// Returns an index into AttackList, or -1 when it holds no close attack. The strict comparison
// keeps the first of equals: durations 0.9, 0.5 and 0.5 give 1.
int EnemyActions::QuickestAttack() const {
    int quickest = -1;
    for (std::size_t i = 0; i < AttackList.size(); ++i) {
        const DamageObject& a = AttackList[i];
        if (isRangedAttack(a)) continue;
        if (quickest < 0 || a.duration < AttackList[static_cast<std::size_t>(quickest)].duration)
            quickest = static_cast<int>(i);
    }
    return quickest;
}

void EnemyActions::CounterAttack(bool knockDown) {
    const int entry = QuickestAttack();
    // Every refusal comes before cancelEverything, so a counter that cannot happen leaves the
    // pending return to idle in place.
    if (entry < 0 || isDead || targetOutOfReachInTheAir()) return;
    cancelEverything();  // a flinch's pending return to idle would cut the counter short
    // So would an ask to stand from before the blow that the animation has not taken yet.
    if (animator)
        if (engine::Animator* clips = animator->animator.get()) clips->resetTrigger("Idle");
    squareUpForAttack();
    // The list's own order goes on where it was: a counter is not the next planned attack.
    strike(AttackList[static_cast<std::size_t>(entry)]);
    if (knockDown) lastAttack.knockDown = true;  // this blow only; the list keeps its own
}

void EnemyActions::CheckForHit() {
    engine::PhysicsWorld* physicsWorld = physics();
    if (!physicsWorld) return;
    const glm::vec3 centre = transform().position() + glm::vec3(0.f, 1.f, 0.f) * lastAttack.collHeight +
                             glm::vec3(1.f, 0.f, 0.f) * (lastAttack.collDistance * facingSign(currentDirection));
    // Half extents, so CollSize 1 reaches 0.5 from the centre in x and y. The depth comes from
    // hitZRange, matching the test by which GetDistanceToTarget grants ATTACKRANGE.
    const glm::vec3 half(lastAttack.CollSize * 0.5f, lastAttack.CollSize * 0.5f, hitZRange * 0.5f);
    const auto found = physicsWorld->overlapBox(centre, half, glm::quat(1.f, 0.f, 0.f, 0.f), HitLayerMask);
    // Copied: a victim's reaction may run queries of its own.
    hitScratch_.assign(found.begin(), found.end());
    for (engine::Collider* collider : hitScratch_) {
        // An earlier victim's reaction in this same loop may have destroyed a later collider.
        if (!collider || collider->isDestroyed()) continue;
        Damagable* victim = findDamagable(collider->object());
        // With canHitEnemies set the mask covers the Enemy layer, so the box may find the attacker
        // itself.
        if (victim && victim != static_cast<Damagable*>(this)) victim->Hit(lastAttack);
    }
}

// ---------------------------------------------------------------- walking

void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
    // Keeps the distance in a band. With proximityRange 3 and movementMargin 1 it walks in from 3
    // outwards, backs away at 2 or less and stands in between. The distance used is the one
    // GetDistanceToTarget stored, so that has to run first.
    LookAtTarget(target.get());
    enemyState = UNITSTATE::WALK;
    if (!target) {
        Move(glm::vec3(0.f), 0.f);
        setFloat("MovementSpeed", 0.f);
        return;
    }
    const glm::vec3 own = transform().position();
    const glm::vec3 player = target->transform().position();
    const float dx = player.x - own.x;
    float zOff = ZSpread;
    // The offset shifts the goal in depth: with ZSpread 0.8 and the player at z 2 the opponent
    // heads for z 1.2. One that engages takes no negative offset, so -0.8 becomes 0 and it lines
    // up with the player.
    if (enemyTactic == ENEMYTACTIC::ENGAGE) zOff = std::clamp(zOff, 0.f, attackRangeDistance);
    const auto bodySpeedSquared = [this] {
        const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.f);
        return glm::dot(v, v);
    };

    if (distance >= proximityRange) {
        // Set before the probes below, since WallSpotted and PitfallSpotted look along
        // moveDirection.
        moveDirection = glm::vec3(dx, 0.f, player.z - (own.z + zOff));
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(normalizedOrZero(moveDirection), walkSpeed);
            // The animator gets the squared speed, so 2 units per second reads as 4; the sign
            // tells forwards from backwards. It is the body's present velocity, as the one just
            // asked for waits for the physics step.
            setFloat("MovementSpeed", bodySpeedSquared());
            return;
        }
    }
    if (distance <= proximityRange - movementMargin) {
        // Backs off along x only and keeps its depth.
        moveDirection = glm::vec3(-dx, 0.f, 0.f);
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(normalizedOrZero(moveDirection), walkBackwardSpeed);
            setFloat("MovementSpeed", -bodySpeedSquared());
            return;
        }
    }
    // Reached inside the band, and also when a probe blocked the way.
    Move(glm::vec3(0.f), 0.f);
    setFloat("MovementSpeed", 0.f);
}

void EnemyActions::Move(const glm::vec3& vector, float speed) {
    // Stops vertical movement as well, unlike a call with speed 0 in any other state.
    if (contains(NoMovementStates, enemyState)) {
        SetVelocity(glm::vec3(0.f));
        return;
    }
    // SetVelocity replaces the whole velocity, so the fall is carried over with one step of
    // gravity added. With gravity -10 and a step of 0.02, a vy of -1 becomes -1.2; without this,
    // walking would hold the opponent in the air.
    const float vy = rb ? rb->velocity().y : 0.f;
    SetVelocity({vector.x * speed, vy + engine::PhysicsWorld::gravity().y * time().fixedStep(), vector.z * speed});
}

bool EnemyActions::IsGrounded() {
    engine::PhysicsWorld* physicsWorld = physics();
    // Without physics or a capsule the answer is no, which keeps WalkTo standing still.
    if (!physicsWorld || !capsule) return isGrounded = false;
    const engine::Bounds bounds = capsule->bounds();
    const glm::vec3 top = bounds.centre();
    // The lower point lies 0.1 above the underside of the bounds: with a half height of 1 it is
    // 0.9 below the centre.
    const glm::vec3 bottom = top - glm::vec3(0.f, bounds.halfExtents().y - 0.1f, 0.f);
    isGrounded = !physicsWorld->overlapCapsule(top, bottom, capsule->radius, CollisionLayer.mask).empty();
    return isGrounded;
}

bool EnemyActions::WallSpotted() {
    engine::PhysicsWorld* physicsWorld = physics();
    if (!physicsWorld || !capsule) return wallspotted = false;
    // The body's own radius, moved lookaheadDistance along the walking direction. With no
    // direction the probe stays on the spot.
    const glm::vec3 centre = transform().position() + capsule->centre + normalizedOrZero(moveDirection) * lookaheadDistance;
    wallspotted = false;
    for (engine::Collider* c : physicsWorld->overlapSphere(centre, capsule->radius, CollisionLayer.mask))
        if (c && CollisionLayer.contains(c->object().layer())) {
            wallspotted = true;
            break;
        }
    return wallspotted;
}

// The result also outlives the call: AI reads cliffSpotted in attack range. WalkTo skips this
// probe when the opponent is off the ground or facing a wall, and the earlier value then stands.
bool EnemyActions::PitfallSpotted() {
    if (ignoreCliffs) return cliffSpotted = false;
    engine::PhysicsWorld* physicsWorld = physics();
    if (!physicsWorld) return cliffSpotted = false;
    // Only the x share of the direction counts: with radius 0.3, lookahead 0.2 and a direction of
    // 0.6 in x, the ray starts 0.3 ahead.
    const float ahead = (capsuleRadius() + lookaheadDistance) * normalizedOrZero(moveDirection).x;
    const glm::vec3 origin = transform().position() + glm::vec3(0.f, 0.3f, 0.f) + glm::vec3(ahead, 0.f, 0.f);
    // The ray starts 0.3 above the origin and is 1 long, so floor down to 0.7 below the origin
    // still counts as ground.
    cliffSpotted = !physicsWorld->raycast(origin, glm::vec3(0.f, -1.f, 0.f), 1.f, CollisionLayer.mask).has_value();
    return cliffSpotted;
}

// ---------------------------------------------------------------- facing

void EnemyActions::TurnToDir(DIRECTION dir) {
    // The transform's forward points along z although the fight runs along x; facingSign gives the
    // sign for both.
    transform().setRotation(lookAlong(glm::vec3(0.f, 0.f, facingSign(dir))));
}

void EnemyActions::LookAtTarget(const engine::Object* _target) {
    if (!_target) return;
    // A target at smaller x means DIRECTION::Right, so take signs from facingSign and not from the
    // names.
    currentDirection = _target->transform().position().x < transform().position().x ? DIRECTION::Right : DIRECTION::Left;
    if (animator) animator->currentDirection = currentDirection;
    const glm::vec3 wanted(0.f, 0.f, facingSign(currentDirection));
    const glm::vec3 turned = rotateTowards(transform().forward(), wanted, rotationSpeed * time().delta());
    transform().setRotation(lookAlong(turned));
}

// ---------------------------------------------------------------- small things

void EnemyActions::Ready() {
    // Set before Move, so that the state being left no longer decides how it stops. IDLE is also
    // what lets AI run again under the default ActiveAIStates.
    enemyState = UNITSTATE::IDLE;
    setTrigger("Idle");
    setFloat("MovementSpeed", 0.f);
    Move(glm::vec3(0.f), 0.f);
}

void EnemyActions::animationFinished(double startedAt) {
    // The animation of an earlier action, which its own end has closed already, must not cut
    // this one short.
    if (startedAt < actionStartedAt_) return;
    // This action's animation, ahead of the action's own time (an attack's clip is shorter
    // than its record's duration): it is over, and that time is spent.
    cancelCalls("Ready");
    Ready();
}

// Scales the values in place, so a second call would vary the already varied ones. An
// attackInterval of 2 ends up between 1.4 and 3.
void EnemyActions::SetRandomValues() {
    engine::Random& dice = random();
    walkSpeed *= dice.range(0.8f, 1.2f);
    walkBackwardSpeed *= dice.range(0.8f, 1.2f);
    attackInterval *= dice.range(0.7f, 1.5f);
    KnockdownTimeout *= dice.range(0.7f, 1.5f);
    KnockdownUpForce *= dice.range(0.8f, 1.2f);
    KnockbackForce *= dice.range(0.7f, 1.5f);
}

// Only tells the subscribers; the object itself is not removed here.
void EnemyActions::DestroyUnit() {
    if (OnUnitDestroy.hasSubscribers()) OnUnitDestroy.raise(&object());
}

std::string EnemyActions::GetRandomName() {
    if (!enemyNamesList) {
        engine::Log::info(kNoNamesMessage);
        return "";
    }
    // Every line feed and carriage return splits, so blank lines and CR LF pairs leave empty
    // pieces; those are drawn like any other and simply drawn again.
    std::vector<std::string_view> pieces;
    const std::string_view text = *enemyNamesList.text;
    std::size_t begin = 0;
    // Runs one step past the last character to close the final piece. Even an empty text therefore
    // yields one piece, and the draw below has something to pick from.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            pieces.push_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    engine::Random& dice = random();
    // The limit ends the search when the text holds nothing but line breaks; the name is then
    // empty.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string_view piece = pieces[static_cast<std::size_t>(dice.range(0, static_cast<int>(pieces.size())))];
        if (!piece.empty()) return std::string(piece);
    }
    return "";
}

// ---------------------------------------------------------------- reflection

void EnemyActions::describe(engine::Describe<EnemyActions>& d) {
    // The strings given to callLater, such as "Ready" and "ForeGunTriggerSet", match names
    // registered here, so a rename has to change both.
    d.field("target", &EnemyActions::target)
        .field("animator", &EnemyActions::animator)
        .field("GFX", &EnemyActions::GFX)
        .field("rb", &EnemyActions::rb)
        .field("capsule", &EnemyActions::capsule)
        .field("AttackList", &EnemyActions::AttackList)
        .field("PickRandomAttack", &EnemyActions::PickRandomAttack)
        .field("hitZRange", &EnemyActions::hitZRange)
        .field("defendChance", &EnemyActions::defendChance)
        .field("hitRecoveryTime", &EnemyActions::hitRecoveryTime)
        .field("standUpTime", &EnemyActions::standUpTime)
        .field("canDefendDuringAttack", &EnemyActions::canDefendDuringAttack)
        .field("AttackPlayerAirborne", &EnemyActions::AttackPlayerAirborne)
        .field("canHitEnemies", &EnemyActions::canHitEnemies)
        .field("canHitDestroyableObjects", &EnemyActions::canHitDestroyableObjects)
        .field("pickARandomName", &EnemyActions::pickARandomName)
        .field("enemyNamesList", &EnemyActions::enemyNamesList)
        .field("enemyName", &EnemyActions::enemyName)
        .field("attackRangeDistance", &EnemyActions::attackRangeDistance)
        .field("closeRangeDistance", &EnemyActions::closeRangeDistance)
        .field("midRangeDistance", &EnemyActions::midRangeDistance)
        .field("farRangeDistance", &EnemyActions::farRangeDistance)
        .field("RangeMarging", &EnemyActions::RangeMarging)
        .field("walkSpeed", &EnemyActions::walkSpeed)
        .field("walkBackwardSpeed", &EnemyActions::walkBackwardSpeed)
        .field("sightDistance", &EnemyActions::sightDistance)
        .field("attackInterval", &EnemyActions::attackInterval)
        .field("rotationSpeed", &EnemyActions::rotationSpeed)
        .field("lookaheadDistance", &EnemyActions::lookaheadDistance)
        .field("ignoreCliffs", &EnemyActions::ignoreCliffs)
        .field("KnockdownTimeout", &EnemyActions::KnockdownTimeout)
        .field("KnockdownUpForce", &EnemyActions::KnockdownUpForce)
        .field("KnockbackForce", &EnemyActions::KnockbackForce)
        .field("CollisionLayer", &EnemyActions::CollisionLayer)
        .field("randomizeValues", &EnemyActions::randomizeValues)
        .field("zSpreadMultiplier", &EnemyActions::zSpreadMultiplier)
        .field("range", &EnemyActions::range)
        .field("enemyTactic", &EnemyActions::enemyTactic)
        .field("enemyState", &EnemyActions::enemyState)
        .field("targetSpotted", &EnemyActions::targetSpotted)
        .field("isDead", &EnemyActions::isDead)
        .method("ATTACK", &EnemyActions::ATTACK)
        .method("ForeGunTriggerSet", &EnemyActions::ForeGunTriggerSet)
        .method("CheckForHit", &EnemyActions::CheckForHit)
        .method("Defend", &EnemyActions::Defend)
        .method("Ready", &EnemyActions::Ready)
        .method("SetRandomValues", &EnemyActions::SetRandomValues)
        .method("DestroyUnit", &EnemyActions::DestroyUnit);
}

}  // namespace game
