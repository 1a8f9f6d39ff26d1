#pragma once
// The sparring dummy of the training arena: it takes every blow through the hit interface,
// shows it (spark, sound, flinch, push) and is knocked down by heavy blows, lies, and gets
// up again. It never fights back and never stays down: when its health runs out it is
// knocked down and comes back up with full health. Its guard (set from the lab's panel)
// decides which blows it blocks; a blocked blow costs nothing and unblockable ones land.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Direction.h"
#include "game/core/IDamagable.h"
#include "game/core/UnitAnimator.h"
#include "game/core/UnitState.h"

namespace game {

// Which blows the dummy blocks: none, all, every blow of a string after the first, or a coin toss.
enum class DUMMYGUARD : std::int32_t { STAND = 0, BLOCKALL = 1, BLOCKAFTERFIRST = 2, RANDOM = 3 };

class TrainingDummy : public engine::Component, public Damagable {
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

    void onStart() override;
    void Hit(const DamageObject& d) override;
    void Recover();

    static void describe(engine::Describe<TrainingDummy>& d);

private:
    engine::Sequence knockDown(DIRECTION away);
    engine::Sequence groundHit();
    // Turns to face the attacker; returns the side the blow pushes towards.
    DIRECTION faceAttacker(const DamageObject& d);
    void refill();
    bool blocks(const DamageObject& d);
    int nextReaction_ = 1;
    double lastBlowAt_ = -1e9;
};

}  // namespace game

template <>
struct engine::EnumNames<game::DUMMYGUARD> {
    static constexpr std::string_view typeName = "DUMMYGUARD";
    static constexpr std::array<std::string_view, 4> names{"STAND", "BLOCKALL", "BLOCKAFTERFIRST", "RANDOM"};
};
