/*
 * Carries requests from a fighter's logic down to its animated model, and clip events from the
 * model back up to the logic on the parent object. After animation, followState() notes when the
 * playing state began; Ready() passes that time on, so the logic gets the value from the latest
 * look. The pushes and the death flicker are sequences that run over many frames and look up their
 * targets through references as they go. currentDirection is shared state: it decides which way a
 * push goes and which way a projectile flies.
 */
#include "game/core/UnitAnimator.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WorldObjects.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EffectPool.h"
#include "game/core/GlobalAudioPlayer.h"
#include "game/core/IFighterLogic.h"
#include "game/core/MathUtilities.h"
#include "game/core/PlayerCombat.h"
#include "game/core/Projectile.h"
#include "game/core/ProjectileSpawnPos.h"
#include "game/core/Weapon.h"

namespace game {

void UnitAnimator::describe(engine::Describe<UnitAnimator>& d) {
    d.field("currentDirection", &UnitAnimator::currentDirection)
        .field("DustEffectLand", &UnitAnimator::DustEffectLand)
        .field("DustEffectJump", &UnitAnimator::DustEffectJump)
        .field("HitEffect", &UnitAnimator::HitEffect)
        .field("DefendEffect", &UnitAnimator::DefendEffect)
        .field("animator", &UnitAnimator::animator)
        .field("isplayer", &UnitAnimator::isplayer)
        .method("SetAnimatorTrigger", &UnitAnimator::SetAnimatorTrigger)
        .method("ShowHitEffect", &UnitAnimator::ShowHitEffect)
        .method("ShowDefendEffect", &UnitAnimator::ShowDefendEffect)
        .method("ShowDustEffectLand", &UnitAnimator::ShowDustEffectLand)
        .method("ShowDustEffectJump", &UnitAnimator::ShowDustEffectJump)
        .method("AddForce", &UnitAnimator::AddForce)
        .method("Ready", &UnitAnimator::Ready)
        .method("Check4Hit", &UnitAnimator::Check4Hit)
        .method("PlaySFX", &UnitAnimator::PlaySFX)
        .method("CamShake", &UnitAnimator::CamShake)
        .method("SpawnProjectile", &UnitAnimator::SpawnProjectile);
}

// An animator assigned beforehand is kept, otherwise the one on this object is taken. isplayer and
// currentDirection are overwritten whatever they held: the parent's tag decides the first, and a
// model without a parent does not count as a player.
void UnitAnimator::onCreate() {
    if (!animator) animator = component<engine::Animator>();
    const engine::Object* parent = fighter();
    isplayer = parent != nullptr && parent->hasTag("Player");
    currentDirection = DIRECTION::Right;
    // The sparks and flashes of this fighter's blows are made as it enters, not as they land.
    EffectPool& effects = EffectPool::of(services());
    if (HitEffect) effects.prepare(objects(), *HitEffect.get());
    if (DefendEffect) effects.prepare(objects(), *DefendEffect.get());
}

void UnitAnimator::SetAnimatorTrigger(const std::string& triggerName) {
    if (auto* a = animator.get()) a->setTrigger(triggerName);
}

void UnitAnimator::SetAnimatorBool(const std::string& name, bool state) {
    if (auto* a = animator.get()) a->setBool(name, state);
}

void UnitAnimator::SetAnimatorFloat(const std::string& name, float value) {
    if (auto* a = animator.get()) a->setFloat(name, value);
}

// An unset template shows nothing, so a fighter may leave out any of its effects. The height is
// added to this object's own y: at y = 0.5 the hit effect appears at 2.1.
void UnitAnimator::showEffect(const engine::TemplateRef& effect, float height) {
    if (!effect) return;
    EffectPool::of(services()).show(objects(), *effect.get(), transform().position() + glm::vec3(0.f, height, 0.f),
                                    glm::quat(1.f, 0.f, 0.f, 0.f));
}

void UnitAnimator::ShowHitEffect() { showEffect(HitEffect, kHitEffectHeight); }
void UnitAnimator::ShowDefendEffect() { showEffect(DefendEffect, kDefendEffectHeight); }
void UnitAnimator::ShowDustEffectLand() { showEffect(DustEffectLand, kDustEffectHeight); }
void UnitAnimator::ShowDustEffectJump() { showEffect(DustEffectJump, kDustEffectHeight); }

void UnitAnimator::AddForce(float force) { startSequence(PushSequence(force), "PushSequence"); }

engine::Sequence UnitAnimator::PushSequence(float force) {
    // The facing is read once, before the first wait, so a fighter that turns during the push is
    // still carried the way it started.
    const float startDir = facingSign(currentDirection);
    const engine::Object* parent = fighter();
    engine::Ref<engine::RigidBody> body = parent ? parent->component<engine::RigidBody>() : nullptr;
    float t = 0.f;
    co_await engine::physicsStep();
    while (t < 1.f) {
        // The body is looked up again on each pass, since it may be gone after a wait; the
        // sequence then just runs out its time.
        if (auto* rb = body.get()) {
            const float speed = startDir * std::lerp(force, rb->velocity().y, Sinerp(0.f, 1.f, t));
            // The whole velocity is replaced, so vertical and depth movement are held at zero on
            // each pass of the push.
            rb->setVelocity({speed, 0.f, 0.f});
        }
        // With a fixed step of 0.02 s each pass adds 0.16, so t reaches 1 after seven passes.
        t += time().fixedStep() * kPushSpeed;
        co_await engine::nextFrame();
        co_await engine::physicsStep();
    }
}

// Blinks the model for about two seconds after the delay, then destroys the whole fighter. The
// renderers are collected only after the delay, so parts added while waiting blink too.
engine::Sequence UnitAnimator::FlickerSequence(float delayBeforeStart) {
    co_await engine::seconds(delayBeforeStart);
    auto renderers = object().componentsInChildren<engine::MeshRenderer>(true);
    // The parent goes, and not just the model; a model standing alone destroys itself.
    engine::Object* root = fighter() ? fighter() : &object();
    if (renderers.empty()) {
        objects().destroy(*root);
        co_return;
    }
    std::vector<engine::Ref<engine::MeshRenderer>> parts(renderers.begin(), renderers.end());
    float t = 0.f;
    while (t < 1.f) {
        // The clamp keeps the factor between 15 and 35, and the sign of the sine below turns it
        // into on or off.
        const float frequency = 15.f + 20.f * clamp01(Coserp(0.f, 1.f, t));
        const bool visible = std::sin(static_cast<float>(time().gameTime()) * frequency) > 0.f;
        for (auto& r : parts)
            if (auto* mr = r.get()) mr->visible = visible;
        // Half the frame time is added, so t needs two seconds to reach 1: a frame of 0.02 s adds
        // 0.01, which makes a hundred frames.
        t += time().delta() * 0.5f;
        co_await engine::nextFrame();
    }
    // The last blink may have left the parts visible, so they are hidden before the removal is
    // asked for.
    for (auto& r : parts)
        if (auto* mr = r.get()) mr->visible = false;
    objects().destroy(*root);
}

// logic_ is a plain pointer and cannot tell when its object is gone, so it is trusted only while
// logicOwner_, a reference to the same component, still resolves. Otherwise both are cleared
// before the new search, and a failed search returns null and is tried again on the next call.
IFighterLogic* UnitAnimator::fighterLogic() {
    if (logic_ && logicOwner_) return logic_;
    logic_ = nullptr;
    logicOwner_.reset();
    if (engine::Object* parent = fighter())
        if (auto* logic = parent->component<IFighterLogic>()) {
            logic_ = logic;
            // The interface is not itself a component type here, so the cast finds the component
            // behind it for the reference to watch.
            logicOwner_ = dynamic_cast<engine::Component*>(logic);
        }
    return logic_;
}

void UnitAnimator::Ready() {
    if (IFighterLogic* logic = fighterLogic()) logic->animationFinished(stateSince_);
}

void UnitAnimator::Check4Hit() {
    if (IFighterLogic* logic = fighterLogic()) {
        logic->CheckForHit();
        return;
    }
    // Reached only without logic on the parent; isplayer merely picks the wording of the warning.
    const engine::Object* parent = fighter();
    const std::string parentName = parent ? parent->name() : std::string("(no parent)");
    engine::Log::warning(isplayer ? fmt::format("No PlayerCombat component found on {}", parentName)
                                  : fmt::format("No EnemyAI component found on {}", parentName));
}

void UnitAnimator::PlaySFX(const std::string& sfxName) {
    GlobalAudioPlayer::PlaySFXAtPosition(sfxName, transform().position() + glm::vec3(0.f, 1.f, 0.f));
}

void UnitAnimator::CamShake(float intensity) { cameraShake_.shake(objects(), intensity); }

// Creates the shot at the model's position first, then aims and moves it according to who threw
// it. Without a parent it stays where it was created, with no direction or damage set here.
void UnitAnimator::SpawnProjectile(const std::string& name) {
    engine::Log::info("spawn");
    engine::Object* shot = objects().instantiate(name, transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
    engine::Object* parent = fighter();
    if (!shot || !parent) return;
    auto* projectile = shot->component<Projectile>();

    // Where it starts: the spawn marker under the weapon bone, else the bone itself.
    auto placeAt = [&](engine::Object* bone) {
        if (!bone) return;
        auto* marker = bone->componentInChildren<ProjectileSpawnPos>(true);
        shot->transform().setPosition(marker ? marker->transform().position() : bone->transform().position());
    };
    if (auto* combat = parent->component<PlayerCombat>()) {
        engine::Log::info("player" + parent->name());
        if (projectile) {
            projectile->direction = currentDirection;
            if (const Weapon* weapon = combat->GetCurrentWeapon()) {
                // A copy, so that filling in the thrower leaves the weapon's own record unchanged.
                // Unarmed, the shot gets a direction but no damage from here.
                DamageObject attack = weapon->damageObject;
                // The victim turns and is pushed by where the blow came from: the thrower.
                if (!attack.inflictor) attack.inflictor = parent->ref();
                projectile->SetDamage(attack);
            }
        }
        placeAt(combat->weaponBone.get());
    }
    if (!isplayer && fighterLogic()) {
        // The opponent's logic lives in another part of the game: its facing is the one it
        // keeps on this bridge, and its spawn marker sits under its weapon bone in the model.
        engine::Log::info("enemy" + parent->name());
        if (projectile) projectile->direction = currentDirection;
        if (auto* marker = parent->componentInChildren<ProjectileSpawnPos>(true))
            shot->transform().setPosition(marker->transform().position());
    }
}

void UnitAnimator::followState(const engine::Animator& clips) {
    const std::uint64_t state = engine::HashedName::hashOf(clips.currentStateName());
    const float t = clips.normalizedTime();
    // A different name means a new state, and a time that ran backwards means the same one started
    // again: 0.9 at the last look and 0.1 now is a restart, while 0.4 then 0.45 keeps the old
    // start.
    if (state != stateHash_ || t < stateTime_) stateSince_ = time().gameTime();
    stateHash_ = state;
    stateTime_ = t;
}

void UnitAnimator::onAfterAnimation() {
    auto* a = animator.get();
    if (!a) return;
    // Done before the trigger is touched and whether or not the model is idle, so the start time
    // is kept up for every state.
    followState(*a);
    // A request to stand that finds the model standing is spent: left set, it would cut the
    // next attack short as soon as that one started.
    static constexpr engine::HashedName kIdle("Idle");
    if (a->hasParameter(kIdle) && a->currentStateName() == kIdle.text() && a->isTriggerSet(kIdle)) a->resetTrigger(kIdle);
}

}  // namespace game
