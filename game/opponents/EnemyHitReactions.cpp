// What happens to an opponent when it is struck: block or take the blow, flinch, knockdown
// (launch, fall, slide, lie, get up) and the blow on an opponent lying on the ground. These are
// operations of EnemyActions, kept apart from its actions for reading.
#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/EffectPool.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/Health_agwrhone.h"
#include "game/opponents/CamShake.h"
#include "game/opponents/CamSlowMotionDelay_agwrhone.h"
#include "game/opponents/EnemyActions.h"
#include "game/opponents/EnemyManager.h"

namespace game {

namespace {
// Gives null when the world has no main camera, so callers test the result before they look for a
// component on it.
engine::Object* mainCamera(engine::World& world) {
    engine::Camera* camera = engine::Camera::main(world);
    return camera ? &camera->object() : nullptr;
}

void shakeMainCamera(engine::World& world, float scale) {
    if (engine::Object* camera = mainCamera(world))
        if (auto* shake = camera->component<CamShake>()) shake->DoShake(scale);
}
}  // namespace

// The checks run from cheapest refusal to full reaction: dead, not hitable, lying down, blocked,
// then damage and one of three reactions (ground hit, knockdown, flinch). Nothing pending is
// cancelled until the blow is known to count, so a refused blow leaves a running attack, fall or
// rise undisturbed.
void EnemyActions::Hit(const DamageObject& d) {
    // A dead opponent is out of the fight, whatever its state reads (it is held idle until it
    // is removed): a stray projectile must not cancel its removal or play reactions on it.
    if (isDead) return;
    if (!contains(HitableStates, enemyState)) {
        if (AttackCounter >= 0 && AttackCounter < static_cast<int>(AttackList.size())) {
            const std::string& current = AttackList[static_cast<std::size_t>(AttackCounter)].animTrigger;
            if (current == "FireGun") playSceneSound("BulletFire");
            if (current == "ThrowWeapon") playSceneSound("knifeThrow");
        }
        return;
    }
    // On the ground only a ground attack counts. Returning before cancelEverything keeps
    // KnockDownSequence alive, which still has to get the opponent up.
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED && !d.isGroundAttack) return;

    // Drops the queued Ready and any running routine, so an old return to idle cannot cut the new
    // reaction short. Whichever branch follows must therefore arrange its own way back.
    cancelEverything();
    Move(glm::vec3(0.f), 0.f);
    lastAttackTime = now();

    if (!d.DefenceOverride && contains(defendableStates, enemyState)) {
        const int drawn = random().range(0, 100);
        // The draw starts at 0 and the comparison is strict: a defendChance of 0 never blocks,
        // while 30 blocks on a draw of 29 but not on 30.
        if (defendChance > static_cast<float>(drawn)) {
            Defend();
            onBlowReceived.raise(d, true);
            return;
        }
    }
    onBlowReceived.raise(d, false);

    const glm::vec3 own = transform().position();
    GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, own);
    // The effect sits at the opponent's x and z, but its height is measured from the attacker's
    // feet: an attacker at y 2 with collHeight 1.2 puts it at 3.2. Without an attacker the
    // opponent's own y is the base.
    const float effectY = (d.inflictor ? d.inflictor->transform().position().y : own.y) + d.collHeight;
    ShowHitEffectAtPosition({own.x, effectY, own.z});
    shakeMainCamera(world(), 0.1f);
    if (d.slowMotionEffect)
        if (engine::Object* camera = mainCamera(world()))
            if (auto* slowMotion = camera->component<CamSlowMotionDelay_agwrhone>()) slowMotion->StartSlowMotionDelay(0.2f);

    if (auto* health = component<Health_agwrhone>()) {
        health->SubstractHealth(d.damage);
        if (health->CurrentHp == 0) return;  // the death takes over
    }

    // The cancel above also ended the knockdown routine that would have raised the opponent, so
    // GroundHit takes over that duty. GROUNDHIT is not among HitableStates, so further blows are
    // refused while it lasts.
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
        stopAllSequences();
        enemyState = UNITSTATE::GROUNDHIT;
        startSequence(GroundHit(), "GroundHit");
        return;
    }

    // An attacker at a smaller or equal x gives Right: attacker at 1, opponent at 3 gives Right,
    // and attacker at 5 gives Left.
    if (d.inflictor) TurnToDir(d.inflictor->transform().position().x <= own.x ? DIRECTION::Right : DIRECTION::Left);

    if (d.knockDown) {
        startSequence(KnockDownSequence(d.inflictor), "KnockDownSequence");
        return;
    }

    beginAction();
    setTrigger(random().range(0, 2) == 0 ? "Hit1" : "Hit2");
    enemyState = UNITSTATE::HIT;
    LookAtTarget(d.inflictor.get());
    if (animator) animator->AddForce(-KnockbackForce);
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(&object());
    // A second blow during the flinch restarts this wait. With 0.4 s, a blow at 0.3 s drops the
    // call due at 0.4 and queues one for 0.7.
    callLater("Ready", hitRecoveryTime);
}

// Unlike the flinch, a block queues no timed Ready; beginAction marks its start so that the end of
// an earlier animation is not taken for its own.
void EnemyActions::Defend() {
    beginAction();
    enemyState = UNITSTATE::DEFEND;
    if (animator) animator->ShowDefendEffect();
    setTrigger("Defend");
    GlobalAudioPlayer::PlaySFX("DefendHit");
    if (animator) animator->currentDirection = currentDirection;
}

// Spans many physics steps, so the attacker is taken by value as a reference that can be tested
// after the first wait. KNOCKDOWN is not a hitable state: blows are refused from here until the
// landing.
engine::Sequence EnemyActions::KnockDownSequence(engine::ObjectRef inflictor) {
    enemyState = UNITSTATE::KNOCKDOWN;
    co_await engine::physicsStep();

    DIRECTION dir = DIRECTION::Left;
    if (inflictor)
        dir = inflictor->transform().position().x <= transform().position().x ? DIRECTION::Right : DIRECTION::Left;
    currentDirection = dir;
    if (animator) animator->currentDirection = dir;
    TurnToDir(dir);
    setTrigger("KnockDown_Up");

    // Launch: up and away from the attacker, until the feet leave the ground.
    const float away = -facingSign(dir);
    // The launch velocity is set anew on each step as long as the ground test still holds; the
    // later wait for ground contact would otherwise end at once.
    while (rb && IsGrounded()) {
        rb->setVelocity({KnockbackForce * away, KnockdownUpForce, 0.f});
        co_await engine::physicsStep();
    }
    while (rb && rb->velocity().y >= 0.f) co_await engine::physicsStep();

    setTrigger("KnockDown_Down");
    while (rb && !IsGrounded()) co_await engine::physicsStep();

    setTrigger("KnockDown_End");
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
    setFloat("MovementSpeed", 0.f);
    if (animator) animator->ShowDustEffectLand();
    // From here, through the slide and the lying time, a ground attack can land; it stops this
    // routine wherever it stands.
    enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
    Move(glm::vec3(0.f), 0.f);
    shakeMainCamera(world(), 0.3f);
    if (animator) animator->ShowDustEffectLand();

    // Slide: the sideways speed fades to nothing over half a second.
    if (rb) {
        const glm::vec3 landing = rb->velocity();
        const float g = engine::PhysicsWorld::gravity().y;
        // t advances by two fixed steps per physics step, so it covers 0 to 1 in half a second:
        // with a 0.02 s step, about 25 rounds.
        for (float t = 0.f; t < 1.f; t += 2.f * time().fixedStep()) {
            const float vy = rb->velocity().y;
            const float k = std::clamp(t, 0.f, 1.f);
            const glm::vec3 from(landing.x, vy + g * time().fixedStep(), landing.z);
            const glm::vec3 to(0.f, vy, 0.f);
            // Sideways speed becomes landing speed times (1 - k): 4 at landing is 2 when k is 0.5.
            // The vertical speed keeps its current value plus a share of one step's gravity that
            // fades in the same way.
            rb->setVelocity(from + (to - from) * k);
            co_await engine::physicsStep();
        }
    }

    Move(glm::vec3(0.f), 0.f);
    co_await engine::seconds(KnockdownTimeout);
    beginAction();
    // STANDUP is hitable again, so a blow during the rise cancels the Ready queued below and
    // starts a new reaction.
    enemyState = UNITSTATE::STANDUP;
    setTrigger("StandUp");
    callLater("Ready", standUpTime);
}

// Repeats the end of KnockDownSequence for an opponent struck while lying. The state stays
// GROUNDHIT during the rise as well, so no further blow counts before Ready is due.
engine::Sequence EnemyActions::GroundHit() {
    cancelCalls();
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform().position());
    setTrigger("GroundHit");
    co_await engine::seconds(KnockdownTimeout);
    beginAction();
    // The opponent may have died during the wait; a dead one must not play the rise.
    if (!isDead) setTrigger("StandUp");
    callLater("Ready", standUpTime);
}

void EnemyActions::ShowHitEffectAtPosition(const glm::vec3& pos) {
    // glm::quat takes w first, so this is the identity: the effect is shown unrotated.
    EffectPool::of(services()).show(objects(), resources(), "HitEffect", pos, glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace game
