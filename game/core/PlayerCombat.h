#pragma once
// The player's fighting: punch and kick chains, the jump kick, attacks on a downed opponent,
// weapon attacks and picking up items (PlayerCombat.cpp); blocking, taking blows, the
// knockdown and death (PlayerCombatDefence.cpp).
//
// Attacks are data: each is a DamageObject of the fighter template. This code picks the
// record, the animation plays it, an event at the striking frame asks for the hit check
// (through UnitAnimator), and the record's duration decides when the fighter is ready again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/CameraShakeLink.h"
#include "game/core/DamageObject.h"
#include "game/core/Direction.h"
#include "game/core/IDamagable.h"
#include "game/core/IFighterLogic.h"
#include "game/core/InputAction.h"
#include "game/core/InputManager.h"
#include "game/core/LayerMaskField.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"
#include "game/core/Weapon.h"

namespace game {

class PlayerCombat : public engine::Component, public Damagable, public IFighterLogic {
public:
    // Pushes of the hit reaction, away from the attacker (UnitAnimator pushes along the facing).
    static constexpr float kHitPushForce = 1.5f;
    static constexpr float kHitShake = 0.1f;
    static constexpr float kKnockdownShake = 0.3f;
    static constexpr float kPickupTime = 0.3f;
    static constexpr float kPickupGrabTime = 0.2f;
    static constexpr float kJumpKickCheckDelay = 0.1f;

    engine::ObjectRef weaponBone;
    engine::Ref<UnitAnimator> animator;
    engine::Ref<UnitState> playerState;
    engine::Ref<engine::RigidBody> rb;
    float hitZRange = 2.f;
    int attackNum = -1;
    std::vector<DamageObject> PunchCombo;
    std::vector<DamageObject> KickCombo;
    DamageObject JumpKickData;
    DamageObject GroundPunchData;
    DamageObject GroundKickData;
    std::optional<DamageObject> lastAttack;
    bool blockAttacksFromBehind = false;
    bool comboContinueOnHit = true;
    bool resetComboChainOnChangeCombo = false;
    bool invulnerableDuringJump = false;
    bool canTurnWhileDefending = false;
    float hitRecoveryTime = 0.4f;
    float hitThreshold = 0.2f;
    float hitKnockBackForce = 1.5f;
    float GroundAttackDistance = 1.5f;
    int knockdownHitCount = 3;
    float KnockdownTimeout = 0.f;
    float KnockdownUpForce = 5.f;
    float KnockbackForce = 4.f;
    float KnockdownStandUpTime = 0.8f;
    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string DeathVoiceSFX;
    std::string defenceHitSFX;
    DIRECTION currentDirection = DIRECTION::Right;
    engine::ObjectRef itemInRange;
    std::optional<Weapon> currentWeapon;
    bool continuePunchCombo = false;
    bool continueKickCombo = false;
    float lastAttackTime = 0.f;
    bool targetHit = false;
    int hitKnockDownCount = 0;
    int hitKnockDownResetTime = 2;
    float LastHitTime = 0.f;
    bool isDead = false;
    int EnemyLayer = -1;
    int DestroyableObjectLayer = -1;
    int EnvironmentLayer = -1;
    LayerMaskField HitLayerMask;
    bool isGrounded = false;
    glm::vec3 fixedVelocity{0.f};
    bool updateVelocity = false;
    engine::Ref<InputManager> inputManager;
    INPUTACTION lastAttackInput = INPUTACTION::NONE;
    DIRECTION lastAttackDirection = DIRECTION::Right;
    std::vector<UNITSTATE> AttackStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING,
                                        UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::DEFEND};
    std::vector<UNITSTATE> HitableStates{UNITSTATE::DEFEND, UNITSTATE::HIT,   UNITSTATE::IDLE,  UNITSTATE::LAND,
                                         UNITSTATE::PUNCH,  UNITSTATE::KICK,  UNITSTATE::THROW, UNITSTATE::WALK,
                                         UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH};
    std::vector<UNITSTATE> DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK};

    // --- input (subscribed while enabled) ---
    void CombatInputEvent(INPUTACTION action);
    void MovementInputEvent(glm::vec2 inputVector);

    // --- attacking ---
    void doAttack(DamageObject& d, UNITSTATE state, INPUTACTION inputAction);
    void Ready() override;
    // The end of an animation: ends the action in hand when it came first and is that
    // action's own (see IFighterLogic).
    void animationFinished(double startedAt) override;
    void CheckForHit() override;
    engine::Sequence JumpKickInProgress();
    void StartJumpKickCheck();  // starts JumpKickInProgress by name (for clip events)
    void useCurrentWeapon();
    engine::Sequence destroyCurrentWeapon(float delay);
    Weapon* GetCurrentWeapon() { return currentWeapon ? &*currentWeapon : nullptr; }
    // Takes the weapon; its hand model is made under `weaponBone` unless the giver made it.
    void equipWeapon(const Weapon& weapon);
    void ItemInRange(engine::ObjectRef item);
    void ItemOutOfRange(engine::ObjectRef item);
    void interactWithItem();
    void pickupItem();
    bool NearbyEnemyDown() const;
    bool isFacingTarget(const engine::Object* g) const;
    void TurnToDir(DIRECTION dir);
    void SetVelocity(glm::vec3 velocity);

    // --- defending ---
    void Hit(const DamageObject& d) override;
    void Defend(bool defend);
    void Defend(const DamageObject& d);
    void UpdateHitCounter();
    engine::Sequence KnockDownSequence(engine::ObjectRef inflictor);
    void Death();
    bool IsGrounded() const;

    // The facing that the root's current turn stands for (blocking keeps it).
    DIRECTION facingFromRotation() const;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onAfterAnimation() override;

    // Where the current attack's hit box stands when it checks for a hit (its centre and half
    // size, unturned); false when there is no attack.
    bool hitBox(glm::vec3& centre, glm::vec3& halfSize) const;

    static void describe(engine::Describe<PlayerCombat>& d);

private:
    UNITSTATE state() const;
    void setState(UNITSTATE s);
    bool inState(const std::vector<UNITSTATE>& states) const;
    void punch();
    void kick();
    void jumpKick();
    // The step of a chain that a new press starts: 0 unless the chain window is open.
    int nextChainStep(const std::vector<DamageObject>& chain, bool queued) const;
    // Plays the queued step after the current one, or ends the attack.
    void continueChain(std::vector<DamageObject>& chain, UNITSTATE state, INPUTACTION input);
    // What stands in the current attack's hit box on the side `facing`.
    void queryHitBox(DIRECTION facing);
    bool hitBoxOn(DIRECTION facing, glm::vec3& centre, glm::vec3& halfSize) const;
    void shakeCamera(float intensity);
    void playAtFighter(const std::string& sfx);
    float now() const { return static_cast<float>(time().gameTime()); }
    // An action (attack, swing, pickup, flinch) starts now: an animation that began before
    // it belongs to an earlier one.
    void beginAction() { actionStartedAt_ = time().gameTime(); }

    std::uint64_t combatToken_ = 0;
    std::uint64_t moveToken_ = 0;
    std::vector<engine::Collider*> boxHits_;     // the last hit box query, copied
    std::vector<engine::ObjectRef> jumpKicked_;  // struck by the running jump kick
    CameraShakeLink cameraShake_;
    double actionStartedAt_ = 0.0;  // game time
};

}  // namespace game
