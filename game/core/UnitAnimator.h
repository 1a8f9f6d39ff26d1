#pragma once
// The bridge between a fighter's logic (on the root object) and its animated model (on the
// child this component sits on). Logic sets animator parameters through it; clip events call
// its methods by name (Check4Hit, Ready, PlaySFX, CamShake, SpawnProjectile) and it forwards
// them to the fighter's logic on the parent (an IFighterLogic, found once) or to the main
// camera's shake (an ICameraShake, found once as well). It also shows the
// hit, block and dust effects, runs short pushes on the parent's body and the death flicker.
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "game/core/CameraShakeLink.h"
#include "game/core/Direction.h"

namespace game {

class IFighterLogic;

class UnitAnimator : public engine::Component {
public:
    DIRECTION currentDirection = DIRECTION::Right;
    engine::TemplateRef DustEffectLand;
    engine::TemplateRef DustEffectJump;
    engine::TemplateRef HitEffect;
    engine::TemplateRef DefendEffect;
    engine::Ref<engine::Animator> animator;
    bool isplayer = false;

    // Heights above this object at which the effects appear.
    static constexpr float kHitEffectHeight = 1.6f;
    static constexpr float kDefendEffectHeight = 1.3f;
    static constexpr float kDustEffectHeight = 0.13f;
    // A push lasts 1 / kPushSpeed seconds of physics time.
    static constexpr float kPushSpeed = 8.f;

    void onCreate() override;
    void onAfterAnimation() override;

    // --- called by the fighter's logic ---
    void SetAnimatorTrigger(const std::string& triggerName);
    void SetAnimatorBool(const std::string& name, bool state);
    void SetAnimatorFloat(const std::string& name, float value);
    void SetDirection(DIRECTION dir) { currentDirection = dir; }
    void ShowHitEffect();
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();
    // Starts PushSequence(force): negative pushes against the facing, positive along it.
    void AddForce(float force);
    engine::Sequence PushSequence(float force);
    engine::Sequence FlickerSequence(float delayBeforeStart);

    // --- called by clip events ---
    // The animation's end (a clip event, or the state behaviour's "Ready"): handed to the
    // logic with the time the state that ended began, so that it can tell whose end it is.
    void Ready();
    void Check4Hit();
    void PlaySFX(const std::string& sfxName);
    void CamShake(float intensity);
    void SpawnProjectile(const std::string& name);

    // The fighter's root (this object's parent), or nullptr when the model stands alone.
    engine::Object* fighter() const { return object().parent(); }

    static void describe(engine::Describe<UnitAnimator>& d);

private:
    void showEffect(const engine::TemplateRef& effect, float height);
    // The logic on the fighter's root, found on first use and again once it is gone.
    IFighterLogic* fighterLogic();

    // Notes when the animation state playing now began (a new state, or the same again).
    void followState(const engine::Animator& clips);

    engine::Ref<engine::Component> logicOwner_;
    IFighterLogic* logic_ = nullptr;
    CameraShakeLink cameraShake_;
    std::uint64_t stateHash_ = 0;  // of the state's name
    float stateTime_ = 0.f;        // its normalised time at the last look
    double stateSince_ = 0.0;      // game time
};

}  // namespace game
