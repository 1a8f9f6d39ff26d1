#pragma once
// The states of a fighter and the component that holds the player's current one.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Describe.h"

namespace game {

enum class UNITSTATE : std::int32_t {
    IDLE = 0,
    WALK = 1,
    JUMPING = 2,
    LAND = 3,
    JUMPKICK = 4,
    PUNCH = 5,
    KICK = 6,
    ATTACK = 7,
    DEFEND = 8,
    HIT = 9,
    DEATH = 10,
    THROW = 11,
    PICKUPITEM = 12,
    KNOCKDOWN = 13,
    KNOCKDOWNGROUNDED = 14,
    GROUNDPUNCH = 15,
    GROUNDKICK = 16,
    GROUNDHIT = 17,
    STANDUP = 18,
    USEWEAPON = 19,
};

// No change notification and no transition rules: movement, combat and animation code read
// and write the state directly, and the last writer wins.
class UnitState : public engine::Component {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;

    void SetState(UNITSTATE state) { currentState = state; }

    static void describe(engine::Describe<UnitState>& d) { d.field("currentState", &UnitState::currentState); }
};

}  // namespace game

template <>
struct engine::EnumNames<game::UNITSTATE> {
    static constexpr std::string_view typeName = "UNITSTATE";
    static constexpr std::array<std::string_view, 20> names{
        "IDLE",      "WALK",       "JUMPING", "LAND",  "JUMPKICK",   "PUNCH",
        "KICK",      "ATTACK",     "DEFEND",  "HIT",   "DEATH",      "THROW",
        "PICKUPITEM", "KNOCKDOWN", "KNOCKDOWNGROUNDED", "GROUNDPUNCH", "GROUNDKICK", "GROUNDHIT",
        "STANDUP",   "USEWEAPON"};
};
