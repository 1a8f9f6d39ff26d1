#pragma once
// The body of a computer opponent: everything it can do (walk to hold a distance, turn, start
// and land its attacks) and everything that can happen to it (block, flinch, knockdown, a blow
// while lying down). It takes no decisions itself: EnemyAI, which derives from it, decides
// every frame which of these actions to take. The player's blows arrive through Hit.
//
// Velocities are never set from frame code: Move stores a pending velocity that the next
// physics step applies. Reactions to blows live in EnemyHitReactions.cpp.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/DamageObject.h"
#include "game/core/Direction.h"
#include "game/core/IDamagable.h"
#include "game/core/IFighterLogic.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"
#include "game/opponents/EnemyTactic.h"
#include "game/core/LayerMaskField.h"
#include "game/opponents/TextAssetRef.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

class EnemyActions : public engine::Component, public Damagable, public IFighterLogic {
public:
    // Raised with the opponent's object when it is gone; shared by all opponents.
    using UnitEventHandler = engine::Event<engine::Object*>;
    static inline UnitEventHandler OnUnitDestroy;

    // Seconds between the start of a ranged attack and its shot.
    static constexpr float kRangedAttackDelay = 1.5f;

    // Raised by Hit for each blow that reaches the opponent in a state where it counts: the
    // blow, and whether it was blocked. Raised before the blow's reaction plays out, so a
    // listener only takes note and acts in its own frame.
    engine::Event<const DamageObject&, bool> onBlowReceived;

    engine::ObjectRef target;
    engine::Ref<UnitAnimator> animator;
    engine::ObjectRef GFX;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::CapsuleCollider> capsule;
    std::vector<DamageObject> AttackList;
    bool PickRandomAttack = false;
    float hitZRange = 2.f;
    float defendChance = 0.f;
    float hitRecoveryTime = 0.4f;
    float standUpTime = 1.1f;
    bool canDefendDuringAttack = false;
    bool AttackPlayerAirborne = false;
    DamageObject lastAttack;  // the attack in progress, for the hit test
    int AttackCounter = 0;    // next entry (list order) or the last one drawn (random order)
    bool canHitEnemies = false;
    bool canHitDestroyableObjects = false;
    float lastAttackTime = 0.f;
    bool pickARandomName = false;
    TextAssetRef enemyNamesList;
    std::string enemyName;
    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2.f;
    float midRangeDistance = 3.f;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1.f;
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float sightDistance = 10.f;
    float attackInterval = 1.2f;
    float rotationSpeed = 15.f;
    float lookaheadDistance = 0.f;
    bool ignoreCliffs = false;
    float KnockdownTimeout = 0.f;
    float KnockdownUpForce = 5.f;
    float KnockbackForce = 4.f;
    engine::LayerMask HitLayerMask = 0;  // built at start
    LayerMaskField CollisionLayer;       // floor and walls
    bool randomizeValues = true;
    float zSpreadMultiplier = 2.f;
    RANGE range = RANGE::ATTACKRANGE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    DIRECTION currentDirection = static_cast<DIRECTION>(0);  // neither way until the first LookAtTarget
    bool targetSpotted = false;
    bool cliffSpotted = false;
    bool wallspotted = false;
    bool isGrounded = false;
    bool isDead = false;
    glm::vec3 moveDirection{0.f};
    float distance = 0.f;
    glm::vec3 fixedVelocity{0.f};
    bool updateVelocity = false;
    std::vector<UNITSTATE> NoMovementStates{UNITSTATE::DEATH, UNITSTATE::ATTACK,    UNITSTATE::DEFEND,
                                            UNITSTATE::GROUNDHIT, UNITSTATE::HIT,   UNITSTATE::IDLE,
                                            UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::STANDUP};
    std::vector<UNITSTATE> HitableStates{UNITSTATE::ATTACK, UNITSTATE::DEFEND, UNITSTATE::HIT,
                                         UNITSTATE::IDLE,   UNITSTATE::KICK,   UNITSTATE::PUNCH,
                                         UNITSTATE::STANDUP, UNITSTATE::WALK,  UNITSTATE::KNOCKDOWNGROUNDED};
    float ZSpread = 0.f;
    glm::vec3 distanceToTarget{0.f};
    std::vector<UNITSTATE> defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};

    // --- driven by EnemyAI ---
    void OnStart();
    void OnLateUpdate();
    void OnFixedUpdate();

    // --- actions ---
    void SetVelocity(const glm::vec3& velocity);
    void ATTACK();
    void ForeGunTriggerSet();
    // A counter: the quickest attack of the list at once, whatever the attack interval says,
    // from standing, from a block or out of a flinch (whose return to idle is dropped); with
    // `knockDown` it also knocks the player down, a push that clears the space. The behaviour
    // beside the AI calls it; the AI's own attacks go through ATTACK.
    void CounterAttack(bool knockDown = false);
    // The entry of AttackList that is over soonest, ranged attacks left out; -1 if none.
    int QuickestAttack() const;
    void CheckForHit() override;
    void WalkTo(float proximityRange, float movementMargin);
    void Move(const glm::vec3& vector, float speed);
    bool WallSpotted();
    bool PitfallSpotted();
    bool IsGrounded();
    void TurnToDir(DIRECTION dir);
    void LookAtTarget(const engine::Object* _target);
    void Ready() override;
    // The end of an animation: ends the action in hand when it came first and is that
    // action's own (see IFighterLogic).
    void animationFinished(double startedAt) override;
    void SetRandomValues();
    void DestroyUnit();
    std::string GetRandomName();

    // --- reactions to blows ---
    void Hit(const DamageObject& d) override;
    void Defend();
    engine::Sequence KnockDownSequence(engine::ObjectRef inflictor);
    engine::Sequence GroundHit();
    void ShowHitEffectAtPosition(const glm::vec3& pos);

    static bool contains(const std::vector<UNITSTATE>& states, UNITSTATE s);
    static void describe(engine::Describe<EnemyActions>& d);

protected:
    // The physics world of this opponent's world, or nullptr when it has none.
    engine::PhysicsWorld* physics() const;
    float now() const { return static_cast<float>(time().gameTime()); }
    void setTrigger(const std::string& name);
    void setFloat(const std::string& name, float value);
    // Plays the sound source on the scene object of that name ("BulletFire", "knifeThrow").
    void playSceneSound(const std::string& objectName);
    // Stops everything pending on this opponent: delayed calls, its routines, the animator's.
    void cancelEverything();
    // An action (attack, block, flinch, getting up) starts now: an animation that began
    // before it belongs to an earlier one.
    void beginAction() { actionStartedAt_ = time().gameTime(); }

private:
    float capsuleRadius() const;
    // The player is in a jump and this opponent does not attack a player in the air.
    bool targetOutOfReachInTheAir() const;
    // Stops, turns to the player and faces it squarely: the start of every attack.
    void squareUpForAttack();
    // Plays the attack now: its animation, the hit test's record, the return to idle.
    void strike(DamageObject& a);
    std::vector<engine::Collider*> hitScratch_;  // the hit test's colliders, reused
    double actionStartedAt_ = 0.0;                // game time
};

}  // namespace game
