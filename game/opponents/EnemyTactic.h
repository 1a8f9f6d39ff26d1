#pragma once
// How an opponent fights (its tactic, dealt by the registry) and how far the player stands
// from it (its range class, measured every frame).
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Codec.h"

namespace game {

enum class ENEMYTACTIC : std::int32_t {
    ENGAGE = 0,              // close in to attack range and attack
    KEEPCLOSEDISTANCE = 1,   // hold at the close-range distance
    KEEPMEDIUMDISTANCE = 2,  // hold at the mid-range distance
    KEEPFARDISTANCE = 3,     // hold at the far-range distance
    STANDSTILL = 4,          // stay in place; attack only in attack range
};

enum class RANGE : std::int32_t {
    ATTACKRANGE = 0,
    CLOSERANGE = 1,
    MIDRANGE = 2,
    FARRANGE = 3,
};

}  // namespace game

template <>
struct engine::EnumNames<game::ENEMYTACTIC> {
    static constexpr std::string_view typeName = "ENEMYTACTIC";
    static constexpr std::array<std::string_view, 5> names{"ENGAGE", "KEEPCLOSEDISTANCE", "KEEPMEDIUMDISTANCE",
                                                           "KEEPFARDISTANCE", "STANDSTILL"};
};

template <>
struct engine::EnumNames<game::RANGE> {
    static constexpr std::string_view typeName = "RANGE";
    static constexpr std::array<std::string_view, 4> names{"ATTACKRANGE", "CLOSERANGE", "MIDRANGE", "FARRANGE"};
};
