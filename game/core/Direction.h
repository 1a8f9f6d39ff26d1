#pragma once
// Facing along the fight line. The camera looks from +z towards -z, so a fighter facing
// Right (on screen) looks towards world -x and one facing Left towards world +x.
#include <cstdint>
#include <string>

#include "engine/core/Codec.h"

namespace game {

enum class DIRECTION : std::int32_t {
    Right = -1,
    Left = 1,
    Up = 2,
    Down = -2,
};

// The sign along world x that a facing stands for (Up and Down have none).
inline float facingSign(DIRECTION dir) {
    return dir == DIRECTION::Left ? 1.f : dir == DIRECTION::Right ? -1.f : 0.f;
}

const char* directionName(DIRECTION dir);

}  // namespace game

// The members' values are not their positions, so data files name them ("Right") or give the
// value itself (-1).
template <>
struct engine::Codec<game::DIRECTION> {
    static void read(const Json& j, game::DIRECTION& out, ReadContext& ctx);
    static Json write(game::DIRECTION v) { return game::directionName(v); }
    static std::string name() { return "DIRECTION"; }
};
