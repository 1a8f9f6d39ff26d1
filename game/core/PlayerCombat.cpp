/*
 * Runs the player's attacks as timed actions. A press picks a DamageObject by state, ground
 * contact and place in the chain; it is stored as lastAttack, and CheckForHit later reads it back
 * to place the hit box. Except for a jump kick, a delayed Ready then plays the queued step or
 * returns the fighter to idle. If the action's own animation ends first, that closes it instead,
 * and actionStartedAt_ tells that animation from an earlier one. Picking up an item follows the
 * same course.
 */
#include "game/core/PlayerCombat.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WorldObjects.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/IOpponentRegistry.h"

namespace game {

// Strings such as "Ready", "pickupItem" and "ItemInRange" are also what callLater and sendMessage
// are given, so a rename has to cover both places. "JumpKickInProgress" leads to
// StartJumpKickCheck, which starts the sequence of that name. The cast on Defend picks the
// overload that takes a bool.
void PlayerCombat::describe(engine::Describe<PlayerCombat>& d) {
    d.field("weaponBone", &PlayerCombat::weaponBone)
        .field("animator", &PlayerCombat::animator)
        .field("playerState", &PlayerCombat::playerState)
        .field("rb", &PlayerCombat::rb)
        .field("hitZRange", &PlayerCombat::hitZRange)
        .field("attackNum", &PlayerCombat::attackNum)
        .field("PunchCombo", &PlayerCombat::PunchCombo)
        .field("KickCombo", &PlayerCombat::KickCombo)
        .field("JumpKickData", &PlayerCombat::JumpKickData)
        .field("GroundPunchData", &PlayerCombat::GroundPunchData)
        .field("GroundKickData", &PlayerCombat::GroundKickData)
        .field("blockAttacksFromBehind", &PlayerCombat::blockAttacksFromBehind)
        .field("comboContinueOnHit", &PlayerCombat::comboContinueOnHit)
        .field("resetComboChainOnChangeCombo", &PlayerCombat::resetComboChainOnChangeCombo)
        .field("invulnerableDuringJump", &PlayerCombat::invulnerableDuringJump)
        .field("canTurnWhileDefending", &PlayerCombat::canTurnWhileDefending)
        .field("hitRecoveryTime", &PlayerCombat::hitRecoveryTime)
        .field("hitThreshold", &PlayerCombat::hitThreshold)
        .field("hitKnockBackForce", &PlayerCombat::hitKnockBackForce)
        .field("GroundAttackDistance", &PlayerCombat::GroundAttackDistance)
        .field("knockdownHitCount", &PlayerCombat::knockdownHitCount)
        .field("KnockdownTimeout", &PlayerCombat::KnockdownTimeout)
        .field("KnockdownUpForce", &PlayerCombat::KnockdownUpForce)
        .field("KnockbackForce", &PlayerCombat::KnockbackForce)
        .field("KnockdownStandUpTime", &PlayerCombat::KnockdownStandUpTime)
        .field("knockdownVoiceSFX", &PlayerCombat::knockdownVoiceSFX)
        .field("hitVoiceSFX", &PlayerCombat::hitVoiceSFX)
        .field("DeathVoiceSFX", &PlayerCombat::DeathVoiceSFX)
        .field("defenceHitSFX", &PlayerCombat::defenceHitSFX)
        .field("currentDirection", &PlayerCombat::currentDirection)
        .field("itemInRange", &PlayerCombat::itemInRange)
        .field("continuePunchCombo", &PlayerCombat::continuePunchCombo)
        .field("continueKickCombo", &PlayerCombat::continueKickCombo)
        .field("lastAttackTime", &PlayerCombat::lastAttackTime)
        .field("targetHit", &PlayerCombat::targetHit)
        .field("hitKnockDownCount", &PlayerCombat::hitKnockDownCount)
        .field("hitKnockDownResetTime", &PlayerCombat::hitKnockDownResetTime)
        .field("LastHitTime", &PlayerCombat::LastHitTime)
        .field("isDead", &PlayerCombat::isDead)
        .field("EnemyLayer", &PlayerCombat::EnemyLayer)
        .field("DestroyableObjectLayer", &PlayerCombat::DestroyableObjectLayer)
        .field("EnvironmentLayer", &PlayerCombat::EnvironmentLayer)
        .field("HitLayerMask", &PlayerCombat::HitLayerMask)
        .field("isGrounded", &PlayerCombat::isGrounded)
        .field("fixedVelocity", &PlayerCombat::fixedVelocity)
        .field("updateVelocity", &PlayerCombat::updateVelocity)
        .field("inputManager", &PlayerCombat::inputManager)
        .field("lastAttackInput", &PlayerCombat::lastAttackInput)
        .field("lastAttackDirection", &PlayerCombat::lastAttackDirection)
        .field("AttackStates", &PlayerCombat::AttackStates)
        .field("HitableStates", &PlayerCombat::HitableStates)
        .field("DefendStates", &PlayerCombat::DefendStates)
        .method("Ready", &PlayerCombat::Ready)
        .method("CheckForHit", &PlayerCombat::CheckForHit)
        .method("JumpKickInProgress", &PlayerCombat::StartJumpKickCheck)
        .method("ItemInRange", &PlayerCombat::ItemInRange)
        .method("ItemOutOfRange", &PlayerCombat::ItemOutOfRange)
        .method("interactWithItem", &PlayerCombat::interactWithItem)
        .method("pickupItem", &PlayerCombat::pickupItem)
        .method("useCurrentWeapon", &PlayerCombat::useCurrentWeapon)
        .method("Defend", static_cast<void (PlayerCombat::*)(bool)>(&PlayerCombat::Defend))
        .method("UpdateHitCounter", &PlayerCombat::UpdateHitCounter)
        .method("Death", &PlayerCombat::Death);
}

// ------------------------------------------------------------------ set-up

void PlayerCombat::onStart() {
    // References already set are kept; only empty ones are looked up.
    if (!animator) animator = object().componentInChildren<UnitAnimator>();
    if (!playerState) playerState = component<UnitState>();
    if (!rb) rb = component<engine::RigidBody>();
    inputManager = objects().find<InputManager>();
    EnemyLayer = engine::layerIndex("Enemy");
    DestroyableObjectLayer = engine::layerIndex("DestroyableObject");
    EnvironmentLayer = engine::layerIndex("Environment");
    // Replaces any mask set before, so hit boxes find just opponents and destroyable objects.
    HitLayerMask.mask = engine::maskOf(EnemyLayer) | engine::maskOf(DestroyableObjectLayer);

    const std::string& name = object().name();
    // A missing part is logged and play goes on, which is why the code below tests these
    // references before using them.
    if (!animator) engine::Log::error("No player animator found inside " + name);
    if (!playerState) engine::Log::error("No playerState component found on " + name);
    if (!rb) engine::Log::error("No physics body found on " + name);

    // The default list holds neither air state, so a jumping fighter becomes hitable through these
    // two entries.
    if (!invulnerableDuringJump) {
        HitableStates.push_back(UNITSTATE::JUMPING);
        HitableStates.push_back(UNITSTATE::JUMPKICK);
    }
}

// The events are static and the handlers capture this, so onDisable has to unsubscribe them, or
// they would go on calling a component that is disabled or gone.
void PlayerCombat::onEnable() {
    combatToken_ = InputManager::onCombatInputEvent.subscribe([this](INPUTACTION a) { CombatInputEvent(a); });
    moveToken_ = InputManager::onInputEvent.subscribe([this](glm::vec2 v) { MovementInputEvent(v); });
}

void PlayerCombat::onDisable() {
    InputManager::onCombatInputEvent.unsubscribe(combatToken_);
    InputManager::onInputEvent.unsubscribe(moveToken_);
    combatToken_ = moveToken_ = 0;
}

void PlayerCombat::onPhysicsStep() {
    // Unlike movement's, this pending velocity is applied in any state.
    if (!updateVelocity) return;
    if (rb) rb->setVelocity(fixedVelocity);
    updateVelocity = false;
}

void PlayerCombat::onAfterAnimation() {
    // Steps the animation takes are taken by the root, with its collider and body.
    UnitAnimator* bridge = animator.get();
    engine::Animator* clips = bridge ? bridge->animator.get() : nullptr;
    if (!clips || !clips->applyRootMotion) return;
    engine::Transform& model = bridge->object().transform();
    const glm::vec3 step = model.localPosition();
    // Compares the squared length, so steps shorter than 0.00001 are passed over.
    if (glm::dot(step, step) < 1e-10f) return;
    // The model looks along the fight line: its steps point the way the fighter faces.
    // Height is kept as it is whichever way the fighter faces.
    glm::vec3 moved = step * -facingSign(currentDirection);
    moved.y = step.y;
    transform().translate(moved);
    // The root has taken the step, so the model goes back to its origin; left in place, the same
    // offset would be added again the next time.
    model.setLocalPosition(glm::vec3(0.f));
}

// Without a UnitState the fighter counts as idle, and setState does nothing.
UNITSTATE PlayerCombat::state() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }

void PlayerCombat::setState(UNITSTATE s) {
    if (auto* ps = playerState.get()) ps->currentState = s;
}

bool PlayerCombat::inState(const std::vector<UNITSTATE>& states) const {
    return std::find(states.begin(), states.end(), state()) != states.end();
}

// Only stores the velocity for the next physics step. Of several calls before that step, the last
// one counts.
void PlayerCombat::SetVelocity(glm::vec3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void PlayerCombat::TurnToDir(DIRECTION dir) {
    // As movement turns the root, but at once: its forward axis to (0, 0, -dir).
    const float yaw = std::atan2(0.f, -facingSign(dir));
    transform().setRotation(glm::angleAxis(yaw, glm::vec3(0.f, 1.f, 0.f)));
}

// Left faces larger x here and Right smaller x. A target at exactly the same x is faced by
// neither.
bool PlayerCombat::isFacingTarget(const engine::Object* g) const {
    if (!g) return false;
    const float x = transform().position().x;
    const float gx = g->transform().position().x;
    return (gx > x && currentDirection == DIRECTION::Left) || (gx < x && currentDirection == DIRECTION::Right);
}

void PlayerCombat::shakeCamera(float intensity) { cameraShake_.shake(objects(), intensity); }

void PlayerCombat::playAtFighter(const std::string& sfx) {
    GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform().position() + glm::vec3(0.f, 1.f, 0.f));
}

// ------------------------------------------------------------------ input

void PlayerCombat::MovementInputEvent(glm::vec2 inputVector) {
    // Input without a sideways part keeps the last facing.
    if (inputVector.x != 0.f) currentDirection = inputVector.x > 0.f ? DIRECTION::Right : DIRECTION::Left;
}

void PlayerCombat::CombatInputEvent(INPUTACTION action) {
    // A press in any other state is dropped and not remembered for later.
    if (!inState(AttackStates) || isDead) return;
    if (action == INPUTACTION::PUNCH) punch();
    else if (action == INPUTACTION::KICK) kick();
}

int PlayerCombat::nextChainStep(const std::vector<DamageObject>& chain, bool queued) const {
    if (!lastAttack) return 0;
    const bool windowClosed = now() >= lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
    if (windowClosed || queued) return 0;
    if (attackNum >= static_cast<int>(chain.size()) - 1) return 0;
    return attackNum + 1;
}

// The order of the tests is the priority: a held weapon, an item in reach, a downed opponent, the
// punch chain, and in the air the jump kick.
void PlayerCombat::punch() {
    const UNITSTATE s = state();
    if (isGrounded && currentWeapon) {
        useCurrentWeapon();
        return;
    }
    if (itemInRange && isGrounded && !currentWeapon) {
        interactWithItem();
        return;
    }
    // Skipped during a punch, so that a press in mid-chain queues the next step. Without a ground
    // punch trigger the press is used up and does nothing.
    if (s != UNITSTATE::PUNCH && isGrounded && NearbyEnemyDown()) {
        if (!GroundPunchData.animTrigger.empty()) doAttack(GroundPunchData, UNITSTATE::GROUNDPUNCH, INPUTACTION::PUNCH);
        return;
    }
    // With -1 the next step counted is 0, whether or not the chain window is still open.
    if (resetComboChainOnChangeCombo && lastAttackInput != INPUTACTION::PUNCH) attackNum = -1;

    if (s == UNITSTATE::PUNCH) {
        // At most one step is queued ahead; it starts when the current one is ready.
        if (!continuePunchCombo && isGrounded && attackNum < static_cast<int>(PunchCombo.size()) - 1) {
            continuePunchCombo = true;
            continueKickCombo = false;
            return;
        }
        // On the ground, a press is swallowed when a step is already queued or the last one is
        // playing. Only an airborne fighter gets past this to the jump kick.
        if (isGrounded) return;
    } else if (isGrounded) {
        if (s == UNITSTATE::KICK) return;
        attackNum = nextChainStep(PunchCombo, continuePunchCombo);
        if (attackNum >= static_cast<int>(PunchCombo.size()) || PunchCombo[attackNum].animTrigger.empty()) return;
        doAttack(PunchCombo[attackNum], UNITSTATE::PUNCH, INPUTACTION::PUNCH);
        return;
    }
    jumpKick();
}

// Unlike punch, this looks at neither the held weapon nor an item in reach, so a kick stays
// available with both.
void PlayerCombat::kick() {
    const UNITSTATE s = state();
    if (resetComboChainOnChangeCombo && lastAttackInput != INPUTACTION::KICK) attackNum = -1;
    if (!isGrounded) {
        jumpKick();
        return;
    }
    if (s != UNITSTATE::KICK && NearbyEnemyDown()) {
        if (!GroundKickData.animTrigger.empty()) doAttack(GroundKickData, UNITSTATE::GROUNDKICK, INPUTACTION::KICK);
        return;
    }
    // A running punch is not broken off by a kick, nor is the kick queued.
    if (s == UNITSTATE::PUNCH) return;
    if (s == UNITSTATE::KICK) {
        // Queues only while a later step exists: with three kicks, attackNum 2 is the last and the
        // press is dropped.
        if (!continueKickCombo && attackNum < static_cast<int>(KickCombo.size()) - 1) {
            continueKickCombo = true;
            continuePunchCombo = false;
        }
        return;
    }
    attackNum = nextChainStep(KickCombo, continueKickCombo);
    // An empty kick table has no step to play (every record it has is played as it is).
    if (attackNum >= static_cast<int>(KickCombo.size())) return;
    doAttack(KickCombo[attackNum], UNITSTATE::KICK, INPUTACTION::KICK);
}

void PlayerCombat::jumpKick() {
    // Recorded as a kick even when the punch button led here.
    if (!JumpKickData.animTrigger.empty()) doAttack(JumpKickData, UNITSTATE::JUMPKICK, INPUTACTION::KICK);
}

// ------------------------------------------------------------------ attacks

void PlayerCombat::doAttack(DamageObject& d, UNITSTATE s, INPUTACTION inputAction) {
    // Marks the start before the trigger is set, so that the animation it sets off counts as this
    // action's and not an earlier one's.
    beginAction();
    if (auto* a = animator.get()) a->SetAnimatorTrigger(d.animTrigger);
    setState(s);
    // Set before the copy into lastAttack, because the hit checks pass that copy to the victim and
    // it has to name the attacker.
    d.inflictor = object().ref();
    lastAttack = d;
    lastAttackTime = now();
    lastAttackInput = inputAction;
    lastAttackDirection = currentDirection;
    TurnToDir(currentDirection);
    SetVelocity(glm::vec3(0.f));
    // A jump kick ends at landing instead.
    if (s != UNITSTATE::JUMPKICK) callLater("Ready", d.duration);
}

void PlayerCombat::Ready() {
    // The knockdown and the stand-up end themselves; an attack animation that is cut short
    // by them and reports its end must not hand the fighter back to the player.
    const UNITSTATE s = state();
    if (s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::STANDUP) return;
    if (comboContinueOnHit && !targetHit) {
        // A miss closes the chain: the next press starts it again.
        continuePunchCombo = continueKickCombo = false;
        // Moves the chain window into the past: with a duration of 0.5 and a reset time of 0.3 it
        // closed at game time 0.8, so nextChainStep returns 0.
        lastAttackTime = 0.f;
    }
    // At most one of the two flags is set, since queueing a punch clears the kick's flag and the
    // other way round.
    if (continuePunchCombo) continueChain(PunchCombo, UNITSTATE::PUNCH, INPUTACTION::PUNCH);
    else if (continueKickCombo) continueChain(KickCombo, UNITSTATE::KICK, INPUTACTION::KICK);
    else setState(UNITSTATE::IDLE);
}

void PlayerCombat::animationFinished(double startedAt) {
    // The animation of an earlier action, which its own end has closed already, must not cut
    // this one short (the next chain step, started by the last one's duration).
    if (startedAt < actionStartedAt_) return;
    // This action's animation, ahead of the action's own time: it is over, and that time is spent.
    cancelCalls("Ready");
    // Must come after the cancel: Ready may start the next chain step, which schedules a "Ready"
    // of its own, and a later cancel would remove that one too.
    Ready();
}

void PlayerCombat::continueChain(std::vector<DamageObject>& chain, UNITSTATE s, INPUTACTION input) {
    // Cleared before the step starts, so a press during it can queue one more.
    continuePunchCombo = continueKickCombo = false;
    // Wraps round at the end: in a chain of three, 0 goes to 1, 1 to 2 and 2 to 0. For an empty
    // chain the 0 fails the size test below and the fighter goes idle.
    attackNum = attackNum >= static_cast<int>(chain.size()) - 1 ? 0 : attackNum + 1;
    if (attackNum >= 0 && attackNum < static_cast<int>(chain.size()) && !chain[attackNum].animTrigger.empty())
        doAttack(chain[attackNum], s, input);
    else setState(UNITSTATE::IDLE);
}

bool PlayerCombat::hitBox(glm::vec3& centre, glm::vec3& halfSize) const {
    // A jump kick's box turns with the fighter; other attacks strike where they started.
    return hitBoxOn(state() == UNITSTATE::JUMPKICK ? currentDirection : lastAttackDirection, centre, halfSize);
}

bool PlayerCombat::hitBoxOn(DIRECTION facing, glm::vec3& centre, glm::vec3& halfSize) const {
    if (!lastAttack) return false;
    const DamageObject& d = *lastAttack;
    // With the fighter at x 3, a collDistance of 1 and a facing sign of 1, the centre lies at x 4.
    // Width and height come from the attack, while the depth is the fighter's own hitZRange: 2
    // gives a half size of 1.
    centre = transform().position() + glm::vec3(0.f, d.collHeight, 0.f) +
             glm::vec3(d.collDistance * facingSign(facing), 0.f, 0.f);
    halfSize = glm::vec3(d.CollSize * 0.5f, d.CollSize * 0.5f, hitZRange * 0.5f);
    return true;
}

void PlayerCombat::queryHitBox(DIRECTION facing) {
    // Emptied first, so that a query that cannot run leaves no colliders from the one before.
    boxHits_.clear();
    auto* physics = services().get<engine::PhysicsWorld>();
    glm::vec3 centre, half;
    if (!physics || !hitBoxOn(facing, centre, half)) return;
    // Copied: a victim's reaction may run queries of its own.
    const auto found = physics->overlapBox(centre, half, glm::quat(1.f, 0.f, 0.f, 0.f), HitLayerMask.mask);
    boxHits_.assign(found.begin(), found.end());
}

// Places the box on the side the attack started towards, so turning during the swing does not move
// it.
void PlayerCombat::CheckForHit() {
    if (!lastAttack) return;
    queryHitBox(lastAttackDirection);
    // A victim with several colliders in the box is struck once per collider.
    for (engine::Collider* collider : boxHits_) {
        if (auto* victim = findDamagable(collider->object())) {
            victim->Hit(*lastAttack);
            targetHit = true;
        }
    }
    // An empty box is a miss, which Ready reads to decide whether the chain may go on.
    if (boxHits_.empty()) targetHit = false;

    // Told once per check, however many victims were struck.
    if (lastAttackInput == INPUTACTION::WEAPONATTACK && targetHit && currentWeapon) currentWeapon->onHitSomething();
}

void PlayerCombat::StartJumpKickCheck() { startSequence(JumpKickInProgress(), "JumpKickInProgress"); }

engine::Sequence PlayerCombat::JumpKickInProgress() {
    if (auto* a = animator.get()) a->SetAnimatorBool("JumpKickActive", true);
    // Belongs to one jump kick; names left over from the last one would spare those objects this
    // time.
    jumpKicked_.clear();
    co_await engine::seconds(kJumpKickCheckDelay);
    // The state is read afresh each frame, so anything that takes the fighter out of the jump kick
    // ends the check.
    while (state() == UNITSTATE::JUMPKICK) {
        // The box follows the fighter's facing of the moment; each object is struck once.
        queryHitBox(currentDirection);
        for (engine::Collider* collider : boxHits_) {
            engine::Object& target = collider->object();
            if (std::find(jumpKicked_.begin(), jumpKicked_.end(), &target) != jumpKicked_.end()) continue;
            // Noted before the blow and for every object met, so a second collider of the same
            // object, or the next frame's query, passes it over.
            jumpKicked_.push_back(target.ref());
            if (auto* victim = findDamagable(target); victim && lastAttack) {
                victim->Hit(*lastAttack);
                shakeCamera(kHitShake);
            }
        }
        co_await engine::nextFrame();
    }
}

// Only the nearest faced opponent is judged. With one standing at 0.8 and one down at 1.2 the
// answer is false, and the press becomes a normal attack.
bool PlayerCombat::NearbyEnemyDown() const {
    IOpponentRegistry* registry = IOpponentRegistry::installed();
    if (!registry) return false;
    const glm::vec3 p = transform().position();
    const engine::Object* nearest = nullptr;
    // Starting from the reach makes it the limit as well: an opponent at exactly that distance is
    // not found.
    float nearestDistance = GroundAttackDistance;
    for (engine::Object* enemy : registry->activeOpponents()) {
        if (!enemy || !isFacingTarget(enemy)) continue;
        const float distance = glm::distance(p, enemy->transform().position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = enemy;
        }
    }
    return nearest && registry->opponentState(*nearest) == UNITSTATE::KNOCKDOWNGROUNDED;
}

// ------------------------------------------------------------------ weapons and items

void PlayerCombat::useCurrentWeapon() {
    if (!currentWeapon) return;
    // A reference into currentWeapon, so wear from this swing stays with the held weapon.
    Weapon& weapon = *currentWeapon;
    beginAction();
    setState(UNITSTATE::USEWEAPON);
    TurnToDir(currentDirection);
    SetVelocity(glm::vec3(0.f));

    // This value is what makes CheckForHit report a hit to the weapon.
    lastAttackInput = INPUTACTION::WEAPONATTACK;
    lastAttackTime = now();
    weapon.damageObject.inflictor = object().ref();
    lastAttack = weapon.damageObject;
    lastAttackDirection = currentDirection;

    const DamageObject& d = weapon.damageObject;
    if (!d.animTrigger.empty())
        if (auto* a = animator.get()) a->SetAnimatorTrigger(d.animTrigger);
    if (!weapon.useSound.empty()) GlobalAudioPlayer::PlaySFX(weapon.useSound);
    callLater("Ready", d.duration);

    if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        // Worked out before useWeapon runs: with timesToUse at 1, 1 - 1 is below 1 and this is the
        // last use; at 2 it is not.
        const bool lastUse = weapon.timesToUse - 1 < 1;
        weapon.useWeapon();
        // Waits for the length of the swing, so the weapon stays in the hand until the blow is
        // over.
        if (lastUse) startSequence(destroyCurrentWeapon(d.duration), "destroyCurrentWeapon");
    }
    // Worn down to one by hits: this swing is the last.
    if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONHIT && weapon.timesToUse == 1)
        startSequence(destroyCurrentWeapon(d.duration), "destroyCurrentWeapon");
}

engine::Sequence PlayerCombat::destroyCurrentWeapon(float delay) {
    co_await engine::seconds(delay);
    // Tested again after the wait, as the weapon may have gone in the meantime.
    if (!currentWeapon) co_return;
    currentWeapon->BreakWeapon();
    // The hand model goes first, because the reset below drops the reference to it.
    if (engine::Object* hand = currentWeapon->playerHandPrefab.object()) objects().destroy(*hand);
    currentWeapon.reset();
}

void PlayerCombat::equipWeapon(const Weapon& weapon) {
    // The fighter keeps its own copy of the record.
    currentWeapon = weapon;
    // A pickup that hands over only the record leaves the hand model to be made here.
    if (!currentWeapon->playerHandPrefab.object())
        if (engine::Object* bone = weaponBone.get()) currentWeapon->createHandModel(*bone);
}

// The newest item replaces the one remembered before, so with two in reach the last one announced
// is picked up.
void PlayerCombat::ItemInRange(engine::ObjectRef item) { itemInRange = std::move(item); }

void PlayerCombat::ItemOutOfRange(engine::ObjectRef item) {
    // Two pickups side by side: leaving one must not forget the other.
    if (itemInRange == item) itemInRange.reset();
}

void PlayerCombat::interactWithItem() {
    if (!itemInRange) return;
    beginAction();
    if (auto* a = animator.get()) a->SetAnimatorTrigger("Pickup");
    setState(UNITSTATE::PICKUPITEM);
    SetVelocity(glm::vec3(0.f));
    // The grab at 0.2 comes before Ready at 0.3, so the item is taken while the fighter is still
    // in the pickup state. If the animation ends early, only "Ready" is cancelled and the grab
    // still runs.
    callLater("Ready", kPickupTime);
    callLater("pickupItem", kPickupGrabTime);
}

void PlayerCombat::pickupItem() {
    // Looked up at the moment of the grab: an item that has gone or left the range since the press
    // is simply not taken.
    if (engine::Object* item = itemInRange.get()) item->sendMessage("OnPickup", object().ref());
}

}  // namespace game
