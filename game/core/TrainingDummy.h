#pragma once
// The sparring dummy of the training arena: it takes every blow through the hit interface,
// shows it (spark, sound, flinch, push) and is knocked down by heavy blows, lies, and gets
// up again. It never fights back and never stays down: when its health runs out it is
// knocked down and comes back up with full health. Its guard (set from the lab's panel)
// decides which blows it blocks; a blocked blow costs nothing and unblockable ones land.
//
// It has moves of its own for the lab's record and playback (TrainingDummyMoves.cpp): given
// one frame of controls at a time, it walks, punches and kicks in strings and blocks, always
// facing the player, with its own attack table played by its own clips.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/ControlFrame.h"
#include "game/core/DamageObject.h"
#include "game/core/Direction.h"
#include "game/core/IDamagable.h"
#include "game/core/IFighterLogic.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"

namespace game {

// Which blows the dummy blocks: none, all, every blow of a string after the first, or a coin toss.
enum class DUMMYGUARD : std::int32_t { STAND = 0, BLOCKALL = 1, BLOCKAFTERFIRST = 2, RANDOM = 3 };

class TrainingDummy : public engine::Component, public Damagable, public IFighterLogic {
public:
    engine::Ref<UnitAnimator> animator;  // found in the children when empty
    engine::Ref<engine::RigidBody> rb;   // found on the object when empty
    float hitRecoveryTime = 0.4f;
    float pushForce = 1.5f;         // flinch push, away from the attacker
    float knockbackForce = 3.f;     // launch of a knockdown, away and up
    float knockdownUpForce = 4.f;
    float lyingTime = 1.2f;
    float standUpTime = 0.9f;
    UNITSTATE state = UNITSTATE::IDLE;
    DUMMYGUARD guard = DUMMYGUARD::STAND;
    std::string blockSFX = "Block";
    float stringGap = 1.0f;  // seconds without a blow that end a string (for BLOCKAFTERFIRST)
    // Its moves: strings of punches and kicks, and how fast it walks along the line and in depth.
    std::vector<DamageObject> PunchCombo;
    std::vector<DamageObject> KickCombo;
    float walkSpeed = 1.8f;
    float depthSpeed = 1.2f;
    float hitZRange = 2.f;
    DamageObject lastAttack;  // the attack in progress, for the hit check

    void onStart() override;
    void onPhysicsStep() override;
    void Hit(const DamageObject& d) override;
    void Recover();

    // One frame of its controls: a press starts the next blow of its string when it is free
    // to act, held block guards against everything, the stick walks it.
    void Control(const ControlFrame& controls);
    void CheckForHit() override;
    void Ready() override;
    // Where the attack in progress strikes (centre and half size, unturned); false when it is
    // not attacking.
    bool hitBox(glm::vec3& centre, glm::vec3& halfSize) const;
    int attacksStarted() const { return attacksStarted_; }
    bool attacking() const { return state == UNITSTATE::PUNCH || state == UNITSTATE::KICK; }

    static void describe(engine::Describe<TrainingDummy>& d);

private:
    engine::Sequence knockDown(DIRECTION away);
    engine::Sequence groundHit();
    // Turns to face the other fighter (or keeps its facing without one); returns the facing.
    DIRECTION face(const engine::Object* other);
    void refill();
    bool blocks(const DamageObject& d);
    bool freeToAct() const;
    void attack(const std::vector<DamageObject>& string, UNITSTATE attackState);
    void walk(glm::vec2 stick);
    void stopWalking();
    void forgetWalk();
    engine::Object* opponent();

    int nextReaction_ = 1;
    double lastBlowAt_ = -1e9;
    bool blockHeld_ = false;
    glm::vec3 walkVelocity_{0.f};
    bool walkPending_ = false;
    const std::vector<DamageObject>* lastString_ = nullptr;
    std::size_t stringStep_ = 0;
    double readyAt_ = -1e9;
    UNITSTATE queued_ = UNITSTATE::IDLE;  // the blow pressed for during the last one
    int attacksStarted_ = 0;
    engine::ObjectRef opponent_;
    std::vector<engine::Collider*> hitScratch_;
};

}  // namespace game

template <>
struct engine::EnumNames<game::DUMMYGUARD> {
    static constexpr std::string_view typeName = "DUMMYGUARD";
    static constexpr std::array<std::string_view, 4> names{"STAND", "BLOCKALL", "BLOCKAFTERFIRST", "RANDOM"};
};
