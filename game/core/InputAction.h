#pragma once
// The payload of the combat input event: one action per press.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Codec.h"

namespace game {

enum class INPUTACTION : std::int32_t {
    NONE = 0,          // buttons that send nothing on release
    PUNCH = 1,         // also picks up an item or swings a carried weapon
    KICK = 2,
    JUMP = 3,
    DEFEND = 4,        // blocking itself follows the defend flag, not this event
    WEAPONATTACK = 5,  // marks a weapon attack as the last attack input; no source sends it
};

}  // namespace game

template <>
struct engine::EnumNames<game::INPUTACTION> {
    static constexpr std::string_view typeName = "INPUTACTION";
    static constexpr std::array<std::string_view, 6> names{"NONE", "PUNCH", "KICK", "JUMP", "DEFEND", "WEAPONATTACK"};
};
