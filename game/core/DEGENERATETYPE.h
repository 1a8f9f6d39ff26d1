#pragma once
// What wears a weapon out: every swing, or only swings that land.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Codec.h"

namespace game {

enum class DEGENERATETYPE : std::int32_t {
    DEGENERATEONUSE = 0,
    DEGENERATEONHIT = 1,
};

}  // namespace game

template <>
struct engine::EnumNames<game::DEGENERATETYPE> {
    static constexpr std::string_view typeName = "DEGENERATETYPE";
    static constexpr std::array<std::string_view, 2> names{"DEGENERATEONUSE", "DEGENERATEONHIT"};
};
