/*
 * Turns facings into their names and reads them back from JSON, as a name or as a number. Both
 * ways go through directionName, so a written facing reads back as the same one.
 */
#include "game/core/Direction.h"

namespace game {

namespace {
constexpr DIRECTION kMembers[] = {DIRECTION::Right, DIRECTION::Left, DIRECTION::Up, DIRECTION::Down};
}

const char* directionName(DIRECTION dir) {
    switch (dir) {
        case DIRECTION::Right: return "Right";
        case DIRECTION::Left: return "Left";
        case DIRECTION::Up: return "Up";
        case DIRECTION::Down: return "Down";
    }
    // Reached only by a value cast from outside the four members.
    return "?";
}

}  // namespace game

void engine::Codec<game::DIRECTION>::read(const Json& j, game::DIRECTION& out, ReadContext& ctx) {
    using game::DIRECTION;
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        // The values have gaps, so the number is matched against the members instead of being
        // cast: -1 gives Right, while 0 or 3 is refused.
        for (DIRECTION d : game::kMembers)
            if (static_cast<std::int64_t>(d) == v) {
                out = d;
                return;
            }
        ctx.fail("no DIRECTION has the value " + std::to_string(v) + " (Right -1, Left 1, Up 2, Down -2)");
    }
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        // The match is exact, case included: "Left" is read, "left" is not.
        for (DIRECTION d : game::kMembers)
            if (s == game::directionName(d)) {
                out = d;
                return;
            }
        ctx.fail("'" + s + "' is not a member of DIRECTION (Right, Left, Up, Down)");
    }
    ctx.fail("expected a member name of DIRECTION");
}
